/*
 * Opens the program's screens in an offscreen desktop window and checks that their layout suits
 * the window's size. DesktopShell sets up the process-wide state, the stage and the background
 * skin, and puts that state back when it ends; tests place screens with open() and change the
 * window with resize(), both of which settle pending work before returning. reachable() and
 * firstTooWide() then measure widgets in stage coordinates. The expected layout is worked out in
 * the tests from the window's width and height and compared with what the screens and the menu
 * report.
 */
#include "FakeQueryRunner.h"
#include "pelmora/AppServices.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/util/AppIcon.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/util/StyleNameClient.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/Questionnaire.h"
#include "pelmora/views/SectionFactory.h"
#include "pelmora/views/SkinnedScreen.h"
#include "pelmora/views/Welcome.h"
#include "pelmora/views/calc/CalcScreen.h"
#include "pelmora/views/calc/CalcSkin.h"
#include "pelmora/views/calc/CalcStep1.h"
#include "pelmora/views/components/ReadableWidth.h"
#include "pelmora/views/firstEntry/FirstEntryScreen.h"
#include "pelmora/views/firstEntry/FirstEntrySkin.h"
#include "pelmora/views/kvs/KVSScreen.h"
#include "pelmora/views/kvs/KVSSkin.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/StyleName.h"
#include "platform/TextInput.h"
#include "platform/Transition.h"
#include "support/ManualLoopScope.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using pelmora::MobileUtil;
using pelmora::Pelmora;
using pelmora::SectionFactory;

namespace {

// The platform's clock, documents folder and mail contexts, for every shell and screen made here.
const pelmora::AppServices platformServices;

// Hands the measured style name to the screens, as the application object does.
struct AppStyle : pelmora::StyleNameClient {
    void setStyleName(const QString& styleName) override { platform::StyleName::set(styleName); }
};

// The shell in a desktop window, as the program starts without --device: the real (offscreen)
// screen is measured and the window can take any size.
struct DesktopShell {
    // The order matters: the shared objects are reset first, so that nothing from an earlier shell
    // remains, and the fake query runner and the style name are in place before the skin is built
    // on them.
    explicit DesktopShell(QSize size) {
        pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        MobileUtil::instance().resetForTests();
        pelmora::DatabaseHandle::shared().resetForTests();
        pelmora::DatabaseHandle::shared().attach(std::make_shared<pelmora::test::FakeQueryRunner>());
        Pelmora::HAS_FIRST_ENTRY = true;
        // Slides end at once.
        platform::Transition::setAnimationsEnabled(false);
        MobileUtil::initStyleName(&style);
        stage = std::make_unique<platform::Stage>();
        // Set before the first resize, so that the window cannot start smaller than the program
        // allows.
        stage->setMinimumSize(Pelmora::minimumWindowSize);
        stage->resize(size);
        skin = new pelmora::BackgroundSkin(platformServices);
        stage->setContent(skin);
        stage->show();
        MobileUtil::instance().attachStage(stage.get());
        skin->mainNavi()->setWebViewUnloader([] {});
        skin->mainNavi()->setBeforeHide([] {});
        skin->mainNavi()->setToggleAction([this] { skin->toggleMainMenu(); });
        settle();
    }
    // The stage goes first, while the loop, the style object and the shared state its widgets may
    // use still exist. The rest restores process-wide settings for the next test.
    ~DesktopShell() {
        stage.reset();
        platform::Transition::setAnimationsEnabled(true);
        platform::StyleName::set(QString());
        MobileUtil::instance().resetForTests();
        pelmora::DatabaseHandle::shared().resetForTests();
        pelmora::AppPaths::setAppDir({});
    }

    void resize(QSize size) {
        stage->resize(size);
        settle();
    }
    // Queued work (a layout traded after a resize) and the frames of slides and deferred parts.
    void settle() {
        // Queued events can start frames and frames can queue new events, so the two alternate for
        // a few rounds; the last processEvents() picks up what the final frames queued.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            scope.loop.stepFrames(40);
        }
        QCoreApplication::processEvents();
    }
    // Puts the screen in place without a slide and hands back the same pointer with its own type.
    template <class S> S* open(S* screen) {
        skin->navigator()->replaceScreen(screen, new pelmora::NoTransition(skin->navigator()));
        // The call is a toggle, so it is made only when the menu is open; otherwise it would open
        // the menu over the screen.
        if (skin->mainNavi()->isOpen())
            skin->toggleMainMenu();
        settle();
        return screen;
    }

    // Declared first and so destroyed last: the loop outlives the stage and its widgets.
    pelmora::test::ManualLoopScope scope;
    AppStyle style;
    std::unique_ptr<platform::Stage> stage;
    // Handed to the stage with setContent(); the shell does not delete it itself.
    pelmora::BackgroundSkin* skin = nullptr;
};

// Whether the control can be brought into the window: scrolled to by its page when it has one,
// then lying wholly inside the window.
bool reachable(platform::Stage& stage, QWidget* control) {
    // A null control counts as unreachable, so a name that findChild() does not find fails the
    // check instead of crashing it.
    if (!control || !control->isVisibleTo(&stage))
        return false;
    // Goes through all ancestors, from the inside out, so that nested scroll areas each bring the
    // control into view. The pages stay scrolled afterwards.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(control, 0, 0);
    }
    // Measured after the scrolling, since that moves the control.
    return stage.rect().contains(stage.rectOnStage(control));
}

// The first widget of `root` that overflows the window sideways: a scroll area that can scroll
// horizontally, or a control or text outside any scroll area that is cut by the window's sides.
// Pages parked wholly beside the window (the next level of a browser) do not count.
QString firstTooWide(platform::Stage& stage, QWidget* root) {
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisibleTo(&stage))
            continue;
        const QRect r = stage.rectOnStage(w);
        // QRect::right() is the last column inside the rectangle. In a window 800 wide, a widget
        // starting at 800 or ending at -1 lies wholly outside and is skipped.
        if (r.left() >= stage.width() || r.right() < 0)
            continue;
        // A maximum above zero means the contents are wider than the viewport, even if the bar
        // itself is hidden.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w);
            area && area->horizontalScrollBar()->maximum() > 0)
            return w->objectName() + QStringLiteral(" scrolls sideways");
        // Widgets inside a scroll area are left out below because the area has its own check
        // above; a list's contents may extend past its viewport. The search stops short of `root`.
        bool inScrollArea = false;
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            inScrollArea = inScrollArea || qobject_cast<QAbstractScrollArea*>(p);
        const auto* label = qobject_cast<QLabel*>(w);
        // Controls that take the focus and labels with text must be whole; plain containers and
        // pictures may overhang the window.
        const bool content = w->focusPolicy() != Qt::NoFocus || (label && !label->text().isEmpty());
        // In a window 800 wide a widget ending at column 799 just fits, and one ending at 800 is
        // cut by a pixel.
        if (content && !inScrollArea && (r.left() < 0 || r.right() >= stage.width()))
            return QStringLiteral("%1 (%2) spans %3 to %4")
                .arg(w->objectName(), QString::fromUtf8(w->metaObject()->className()))
                .arg(r.left())
                .arg(r.right());
    }
    // An empty result means that nothing is too wide. Callers compare it with "" as a string, so a
    // failure prints the offending widget.
    return {};
}

// `make` is a function because a screen can be built only once a shell exists, and each window
// size needs a new one.
struct ScreenCase {
    const char* name;
    std::function<platform::Screen*()> make;
    // Object name of the control that must be reachable; null skips the check, as for the
    // information screen.
    const char* mainControl;
    // A form or a text that must keep to a readable width however wide the window is.
    const char* readable = nullptr;
};

const ScreenCase screenCases[] = {
    {"welcome", [] { return new pelmora::Welcome(); }, "btnEnter", "textBox"},
    {"terms", [] { return new pelmora::OptIn(); }, "btnAccept", "textPanel"},
    {"registration", [] { return new pelmora::FirstEntryScreen(); }, "btnSend", "inpName"},
    {"calculator", [] { return SectionFactory::create(pelmora::Section::Calc, platformServices); },
     "btnResults"},
    {"kvs", [] { return SectionFactory::create(pelmora::Section::KVS, platformServices); }, "btnStart",
     "formGroup"},
    {"eat", [] { return SectionFactory::create(pelmora::Section::EAT, platformServices); }, "btnStart",
     "formGroup"},
    {"products", [] { return SectionFactory::create(pelmora::Section::Products, platformServices); },
     "listProducts"},
    {"recipes", [] { return SectionFactory::create(pelmora::Section::Recipes, platformServices); },
     "listRecipes"},
    {"information", [] { return SectionFactory::create(pelmora::Section::Info, platformServices); }, nullptr},
};

} // namespace

// The sizes lie on both sides of the rule for the phone layout. 700x600 is a phone by its height
// alone, as 600 is not above 700; 701x701 clears the height limit by one pixel, which leaves the
// decision to the width.
TEST(DesktopWindow, EveryScreenWorksFromTheSmallestWindowToAFullHdScreen) {
    const QSize sizes[] = {
        Pelmora::minimumWindowSize, QSize(700, 600),  QSize(701, 701), QSize(800, 720), QSize(900, 720),
        QSize(1024, 768),           QSize(1920, 1080)};
    for (const QSize size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        DesktopShell shell(size);
        // The expectations below are computed from `size`, so they hold only if the window really
        // took it.
        ASSERT_EQ(shell.stage->size(), size);
        const bool phone = size.width() < MobileUtil::desktopTabletWidth || size.height() <= 700;
        EXPECT_EQ(MobileUtil::isPhone(), phone);

        // The menu: every button in the window.
        EXPECT_EQ(shell.skin->mainNavi()->hasPhoneButtons(), phone);
        for (QWidget* button : shell.skin->mainNavi()->findChildren<pelmora::MainButton*>())
            EXPECT_TRUE(reachable(*shell.stage, button)) << button->objectName().toStdString();
        // Checked before a screen is opened, since open() closes the menu.
        EXPECT_EQ(firstTooWide(*shell.stage, shell.skin->mainNavi()).toStdString(), "");

        for (const ScreenCase& c : screenCases) {
            SCOPED_TRACE(c.name);
            platform::Screen* screen = shell.open(c.make());
            // A screen of another type, or one without a skin widget, has no layout of its own to
            // compare and skips this check.
            if (auto* skinned = qobject_cast<pelmora::SkinnedScreen*>(screen);
                skinned && skinned->skinWidget()) {
                EXPECT_EQ(skinned->hasPhoneSkin(), phone);
            }
            if (c.mainControl) {
                EXPECT_TRUE(
                    reachable(*shell.stage, screen->findChild<QWidget*>(QString::fromUtf8(c.mainControl))))
                    << c.mainControl;
            }
            EXPECT_EQ(firstTooWide(*shell.stage, shell.stage.get()).toStdString(), "");
            if (c.readable) {
                const QWidget* readable = screen->findChild<QWidget*>(QString::fromUtf8(c.readable));
                // Guards the use of the pointer below and reports a renamed widget by its name.
                ASSERT_NE(readable, nullptr) << c.readable;
                EXPECT_LE(readable->width(), pelmora::ReadableWidth::formWidth) << c.readable;
            }
            // PELMORA_SCREENSHOT_DIR=DIR keeps a picture of each screen at each size.
            if (const QByteArray dir = qgetenv("PELMORA_SCREENSHOT_DIR"); !dir.isEmpty()) {
                // The calculator in the full HD window, for example, becomes
                // window-1920x1080-calculator.png. The folder must already exist, because saving
                // does not create it.
                shell.stage->grab().save(QDir(QString::fromLocal8Bit(dir))
                                             .filePath(QStringLiteral("window-%1x%2-%3.png")
                                                           .arg(size.width())
                                                           .arg(size.height())
                                                           .arg(QString::fromUtf8(c.name))));
            }
        }
    }
}

TEST(DesktopWindow, TheWindowGoesNoSmallerThanEveryScreenNeeds) {
    DesktopShell shell(QSize(1024, 768));
    // Asks for less than the minimum in both directions; the window stops at the minimum size the
    // shell gave the stage.
    shell.resize(QSize(300, 300));
    EXPECT_EQ(shell.stage->size(), Pelmora::minimumWindowSize);
}

// An open screen trades its layout when the window crosses from tablet to phone size and back, and
// keeps what was typed; so does the menu.
TEST(DesktopWindow, AnOpenScreenFollowsTheWindowsSizeAndKeepsItsInput) {
    // `type` and `shown` each ask the screen for its current skin instead of holding on to a
    // field, because a change of layout may put another field in its place.
    struct Case {
        const char* name;
        std::function<platform::Screen*()> make;
        std::function<void(platform::Screen*)> type;
        std::function<QString(platform::Screen*)> shown;
    };
    const Case cases[] = {
        {"registration", [] { return new pelmora::FirstEntryScreen(); },
         [](platform::Screen* s) {
             // Sends key events one character at a time, so the text takes the same path as a
             // user's typing.
             QTest::keyClicks(static_cast<pelmora::FirstEntryScreen*>(s)->skin()->inpName(),
                              QStringLiteral("Ana Ribas"));
         },
         [](platform::Screen* s) {
             return static_cast<pelmora::FirstEntryScreen*>(s)->skin()->inpName()->text();
         }},
        {"calculator", [] { return SectionFactory::create(pelmora::Section::Calc, platformServices); },
         [](platform::Screen* s) {
             QTest::keyClicks(static_cast<pelmora::CalcScreen*>(s)->skin()->calcStep1()->inpName(),
                              QStringLiteral("Quarto 3"));
         },
         [](platform::Screen* s) {
             return static_cast<pelmora::CalcScreen*>(s)->skin()->calcStep1()->inpName()->text();
         }},
        {"kvs", [] { return SectionFactory::create(pelmora::Section::KVS, platformServices); },
         [](platform::Screen* s) {
             QTest::keyClicks(static_cast<pelmora::KVSScreen*>(s)->skin()->idPatient(),
                              QStringLiteral("Leito 12"));
         },
         [](platform::Screen* s) {
             return static_cast<pelmora::KVSScreen*>(s)->skin()->idPatient()->text();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopShell shell(QSize(1024, 768));
        auto* screen = qobject_cast<pelmora::SkinnedScreen*>(shell.open(c.make()));
        ASSERT_NE(screen, nullptr);
        // Starting in the tablet layout makes the first resize below a real crossing.
        ASSERT_FALSE(screen->hasPhoneSkin());
        c.type(screen);
        // Read back from the field instead of taken from the literal, so the comparison holds
        // whatever form the field gives its text. The check that it is not empty keeps two empty
        // fields from passing as preserved input.
        const QString typed = c.shown(screen);
        ASSERT_FALSE(typed.isEmpty());

        // Goes to the phone layout, back to the tablet one and then to the smallest window, so the
        // text has to survive changes in both directions.
        for (const QSize size : {QSize(700, 600), QSize(1024, 768), Pelmora::minimumWindowSize}) {
            shell.resize(size);
            const bool phone = size.width() < MobileUtil::desktopTabletWidth || size.height() <= 700;
            EXPECT_EQ(screen->hasPhoneSkin(), phone);
            EXPECT_EQ(shell.skin->mainNavi()->hasPhoneButtons(), phone);
            EXPECT_EQ(c.shown(screen).toStdString(), typed.toStdString());
            EXPECT_EQ(firstTooWide(*shell.stage, shell.stage.get()).toStdString(), "");
        }
    }
}

// An emulated device keeps the layout it started with, whatever its window does.
TEST(DesktopWindow, AnEmulatedDeviceKeepsItsLayout) {
    DesktopShell shell(QSize(1280, 800));
    // Set before the screen is opened, so the screen is built with the emulation already in force.
    shell.stage->setEmulatedScreen(QSize(1280, 800), 160.0);
    shell.settle();
    auto* screen = qobject_cast<pelmora::SkinnedScreen*>(shell.open(new pelmora::OptIn()));
    ASSERT_FALSE(screen->hasPhoneSkin());
    shell.resize(QSize(600, 800));
    // The measured class does change to phone at this width; the screen and the menu keep the
    // tablet layout all the same, which shows that they hold it on purpose and did not merely miss
    // the resize.
    EXPECT_TRUE(MobileUtil::isPhone());
    EXPECT_FALSE(screen->hasPhoneSkin());
    EXPECT_FALSE(shell.skin->mainNavi()->hasPhoneButtons());
}

// The window's icon is drawn from the built-in copy of the menu entry's icon, at the sizes the
// window manager picks from.
TEST(DesktopWindow, TheIconIsBuiltInAtEverySize) {
    const QIcon icon = pelmora::AppIcon::make();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        // The size must be offered by the icon itself, not only obtained by scaling another one.
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
        const QImage image = icon.pixmap(side, side).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        // Counts every pixel that is not fully transparent and asks for more than a quarter of the
        // square: over 64 of 256 pixels at 16, over 16384 of 65536 at 256.
        EXPECT_GT(opaque, side * side / 4) << "the icon is drawn nearly empty";
    }
}

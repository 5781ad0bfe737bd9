/*
 * Walks the first-run screens inside the emulated shell, on phone and tablet sizes, by mouse,
 * keyboard and accessibility interfaces. FirstRun puts the welcome screen up with the menu closed;
 * tests then follow the buttons from screen to screen or put the registration screen in directly.
 * Taps start slides that advance with the fixture's frames, so a test calls settle before it looks
 * at the next screen. Keyboard focus can be checked only once the stage is the active window. The
 * last test needs no shell and reads the welcome and terms texts as documents.
 */
#include "LoopbackHttpServer.h"
#include "pelmora/BuildConfig.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/Welcome.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/components/TextArea.h"
#include "pelmora/views/firstEntry/FirstEntryScreen.h"
#include "pelmora/views/firstEntry/FirstEntrySkin.h"
#include "pelmora/views/popups/PopCallout.h"
#include "platform/ActionBar.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/BusySpinner.h"
#include "platform/FocusChain.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "support/BrowserCatcher.h"
#include "support/RecordingNotification.h"
#include "support/ShellFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <functional>
#include <gtest/gtest.h>

using namespace pelmora;
using pelmora::test::BrowserCatcher;
using pelmora::test::ShellFixture;

namespace {

// The phone stands upright and the tablet lies on its side; the form arranges its two buttons
// differently on them.
const QSize phonePixels(480, 800);
const QSize tabletPixels(1280, 800);

// A first run on an emulated device: the welcome screen in the shell with the menu closed, as the
// start-up leaves it, and the registration's end opening the shell's menu.
struct FirstRun {
    // The shell is built before this body runs. The opener captures this object, so a FirstRun
    // must stay where it was constructed.
    explicit FirstRun(QSize pixels) : shell(pixels, 160.0, /*registered=*/false) {
        AppPaths::setStorageDir(storage.path());
        FirstEntry::setMenuOpener([this] { shell.skin->toggleMainMenu(); });
        shell.navigator()->replaceScreen(new Welcome(), new NoTransition(shell.navigator()));
        // A toggle, not a close: it relies on the shell starting with its menu open. Without it
        // the welcome screen would be tested under an open menu.
        shell.skin->toggleMainMenu();
        settle();
    }
    // Runs before the members are destroyed, so the opener is gone while the shell it points to
    // still exists.
    ~FirstRun() {
        FirstEntry::setMenuOpener({});
        FirstEntry::setBaseAddressOverride({});
        FirstEntry::setTransferTimeout(FirstEntry::defaultTransferTimeoutMs);
        AppPaths::setStorageDir({});
    }
    platform::Screen* active() const { return shell.navigator()->activeScreen(); }
    // Null when the active screen has no child of that name and type. Searching from the active
    // screen means the lookup has to be repeated after each change of screen.
    template <typename T> T* find(const QString& name) const { return active()->findChild<T*>(name); }
    void settle() {
        // Runs no frame if all is at rest. The limit of 120 keeps a slide that never ends from
        // hanging the test; reaching it reports nothing here, and the caller's next check has to
        // catch it.
        for (int i = 0; i < 120 && (shell.navigator()->isTransitioning() || shell.menu()->isSliding()); ++i)
            shell.frames(1);
        // Lets the work that follows a slide run as well, such as timers.
        shell.scope.loop.advance(500);
    }
    // Accepts the null that find may return and reports it as a failure. The fatal check leaves
    // this helper alone, so the test goes on after it.
    void tap(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Declared first and so destroyed last: the directory is still there while the shell is taken
    // down.
    QTemporaryDir storage;
    ShellFixture shell;
    pelmora::test::RecordingNotification recorder;
};

TEST(FirstRunFlow, WelcomeThenTermsThenRegistrationThenTheMenuOnBothLayouts) {
    for (const QSize pixels : {phonePixels, tabletPixels}) {
        FirstRun run(pixels);
        const QString device = pixels == phonePixels ? QStringLiteral("phone") : QStringLiteral("tablet");
        ASSERT_EQ(run.active()->objectName(), QStringLiteral("Welcome")) << qPrintable(device);
        EXPECT_FALSE(run.shell.menu()->isOpen());
        EXPECT_FALSE(run.shell.navigator()->actionBar()->isVisible()) << qPrintable(device);
        EXPECT_TRUE(run.find<TextArea>(QStringLiteral("lbl"))
                        ->toPlainText()
                        .contains(QStringLiteral("Para utilizar este aplicativo, clique em “Entrar”.")));

        // Each button with the screen it must lead to, in the order of the walk.
        const struct {
            const char* button;
            const char* next;
        } steps[] = {{"btnEnter", "OptIn"}, {"btnAccept", "FirstEntry"}};
        for (const auto& step : steps) {
            run.tap(run.find<QAbstractButton>(QString::fromUtf8(step.button)));
            // Checked before settle, which would end the slide.
            EXPECT_TRUE(run.shell.navigator()->isTransitioning()) << step.button << ": a slide";
            run.settle();
            ASSERT_EQ(run.active()->objectName(), QString::fromUtf8(step.next)) << qPrintable(device);
            // A length of 1 after each step shows that the new screen replaced the old one; a
            // pushed screen would have made it 2 and allowed a way back.
            EXPECT_EQ(run.shell.navigator()->length(), 1) << "no way back";
            EXPECT_FALSE(run.shell.navigator()->actionBar()->isVisible());
        }

        run.tap(run.find<QAbstractButton>(QStringLiteral("btnSkip")));
        // Looked for before settle: the marker is written by the tap itself, so closing the
        // application during the menu's slide would not bring the first run back.
        EXPECT_TRUE(QFile::exists(Pelmora::markerPath())) << qPrintable(device);
        run.settle();
        EXPECT_TRUE(run.shell.menu()->isOpen()) << qPrintable(device);
        EXPECT_EQ(run.shell.navigator()->length(), 0) << "the first-run screens are gone";
    }
}

TEST(FirstRunFlow, TheWelcomeLinkOpensTheBrowserAndTheScreenStays) {
    FirstRun run(phonePixels);
    BrowserCatcher catcher;
    auto* text = run.find<TextArea>(QStringLiteral("lbl"));
    ASSERT_NE(text, nullptr);
    text->setFocus();
    // Tab moves to the link inside the text and Return follows it, so the test need not know where
    // the link is drawn.
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl(QString::fromUtf8(BuildConfig::makerUrl)));
    EXPECT_EQ(run.active()->objectName(), QStringLiteral("Welcome"));
    // Following the link must not count as navigation: neither the screen nor a slide may change.
    EXPECT_FALSE(run.shell.navigator()->isTransitioning());
}

// A screen reader finds the welcome address as a link, and pressing it opens the browser.
TEST(FirstRunFlow, TheWelcomeLinkIsALinkToScreenReaders) {
    FirstRun run(phonePixels);
    BrowserCatcher catcher;
    auto* text = run.find<TextArea>(QStringLiteral("lbl"));
    ASSERT_NE(text, nullptr);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(area, nullptr);
    QAccessibleInterface* link = nullptr;
    // Looks through the text's direct accessible children; the text holds one link, so it does not
    // matter that the last match would win.
    for (int i = 0; i < area->childCount(); ++i)
        if (area->child(i) && area->child(i)->role() == QAccessible::Link)
            link = area->child(i);
    ASSERT_NE(link, nullptr);
    const QString url = QString::fromUtf8(BuildConfig::makerUrl);
    // The value is the bare address to open. The name is the text as shown, and the full stop that
    // ends the sentence belongs to the link there.
    EXPECT_EQ(link->text(QAccessible::Value), url);
    // Read as written: the characters that only keep the address on one line are not spoken.
    EXPECT_EQ(link->text(QAccessible::Name), url + QStringLiteral("."));
    // An element without actions returns null here, and a screen reader could then read the link
    // but not press it.
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl(url));
    EXPECT_EQ(run.active()->objectName(), QStringLiteral("Welcome"));
}

// Before the welcome shows, the closed menu's buttons are out of reach: nothing of the menu takes
// the focus, by Tab or otherwise, and each first-run screen starts on its own first control.
TEST(FirstRunFlow, OnlyWhatIsOnScreenTakesTheFocus) {
    for (const QSize pixels : {phonePixels, tabletPixels}) {
        SCOPED_TRACE(pixels == phonePixels ? "phone" : "tablet");
        FirstRun run(pixels);
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks wait for the activation.
        run.shell.stage->activateWindow();
        QTRY_VERIFY(run.shell.stage->isActiveWindow());
        const QList<QAbstractButton*> menuButtons = run.shell.menu()->findChildren<QAbstractButton*>();
        // The fixed number guards the loops over this list: with an empty list they would pass
        // without checking anything.
        ASSERT_EQ(menuButtons.size(), 6);
        for (QAbstractButton* b : menuButtons) {
            EXPECT_FALSE(b->isVisible()) << qPrintable(b->objectName());
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
            // Hiding from the eye is not enough: a screen reader walks the accessible tree and
            // must find the buttons marked invisible there.
            EXPECT_TRUE(face->state().invisible) << qPrintable(b->objectName());
        }
        // The first pass ends by tapping "btnEnter", which brings up the screen that the second
        // pass expects.
        for (const char* screen : {"Welcome", "OptIn"}) {
            ASSERT_EQ(run.active()->objectName(), QString::fromUtf8(screen));
            // The slide's end hands the focus over.
            run.shell.navigator()->finishTransition();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << screen;
            EXPECT_EQ(focused, platform::FocusChain::firstIn(run.active())) << screen;
            // Round the whole window by Tab: every stop lies on the screen.
            for (int i = 0; i < 12; ++i) {
                // Sent to whatever holds the focus by then, so the presses follow the chain
                // onwards instead of starting from the first control again.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_TRUE(run.active()->isAncestorOf(QApplication::focusWidget()))
                    << screen << ": " << qPrintable(QApplication::focusWidget()->objectName());
            }
            if (run.active()->objectName() == QStringLiteral("Welcome")) {
                run.tap(run.find<QAbstractButton>(QStringLiteral("btnEnter")));
                run.settle();
            }
        }
        // Once open, the menu's buttons are reached again.
        run.shell.skin->toggleMainMenu();
        run.settle();
        EXPECT_TRUE(run.shell.menu()->isOpen());
        for (QAbstractButton* b : menuButtons)
            EXPECT_TRUE(b->isVisible()) << qPrintable(b->objectName());
    }
}

// The welcome greeting and the registration title are headings to a screen reader.
TEST(FirstRunFlow, HeadingsAreHeadingsToScreenReaders) {
    for (const QSize pixels : {phonePixels, tabletPixels}) {
        FirstRun run(pixels);
        QWidget* greeting = run.find<QWidget>(QStringLiteral("lbl2"));
        ASSERT_NE(greeting, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(greeting);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Heading);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Bem-vindo!"));

        // Put in directly, past the terms, because only its title matters here. The greeting has
        // been read by now, as it belongs to the screen being replaced.
        auto* screen = new FirstEntryScreen();
        run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
        run.settle();
        QWidget* title = screen->findChild<QWidget*>(QStringLiteral("lblTitle"));
        ASSERT_NE(title, nullptr);
        a = QAccessible::queryAccessibleInterface(title);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Heading);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Cadastro do profissional de saúde"));
    }
}

// Has no BrowserCatcher, unlike the link tests above. It counts on the platform it runs on being
// unable to open a URL; the failure then shows the address on a line of its own, so the user can
// still read it.
TEST(FirstRunFlow, TheWelcomeLinkWithoutABrowserTellsTheUserTheAddress) {
    FirstRun run(phonePixels);
    auto* text = run.find<TextArea>(QStringLiteral("lbl"));
    ASSERT_NE(text, nullptr);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(run.recorder.alerts().size(), 1u);
    EXPECT_EQ(run.recorder.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(run.recorder.alerts()[0].second, QStringLiteral("Não foi possível abrir o navegador.\n") +
                                                   QString::fromUtf8(BuildConfig::makerUrl));
    EXPECT_EQ(run.active()->objectName(), QStringLiteral("Welcome"));
}

// On a turned tablet the web address stays whole on one line, reads the same to the user, and the
// welcome group sits near the banner rather than in the middle of the tall screen.
TEST(FirstRunFlow, OnATurnedTabletTheAddressKeepsToOneLineAndTheGroupStaysNearTheBanner) {
    // The tablet's size with width and height exchanged.
    FirstRun run(QSize(800, 1280));
    auto* text = run.find<TextArea>(QStringLiteral("lbl"));
    ASSERT_NE(text, nullptr);
    QTextDocument* document = text->document();
    const QString url = QString::fromUtf8(BuildConfig::makerUrl);
    // Only the first block is searched, since the welcome text is a single paragraph.
    QTextBlock block = document->begin();
    int linkStart = -1;
    int linkEnd = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isAnchor()) {
            // Fragment positions count from the start of the document, but the layout's lines
            // count from the start of the block, hence the subtraction. The end is the last
            // character itself: start 300 and length 20 give 319.
            linkStart = it.fragment().position() - block.position();
            linkEnd = linkStart + it.fragment().length() - 1;
            // U+2011 is a hyphen that does not break and U+2060 an invisible joiner. Both keep the
            // address on one line and are turned back here to compare it with the plain URL.
            QString shown = it.fragment().text();
            EXPECT_EQ(shown.replace(QChar(0x2011), QLatin1Char('-')).remove(QChar(0x2060)),
                      url + QLatin1Char('.'))
                << "the same address, with hyphens that do not break";
        }
    // Still -1 if no link was found; the line comparison below would then mean nothing.
    ASSERT_GE(linkStart, 0);
    QTextLayout* lines = block.layout();
    ASSERT_NE(lines, nullptr);
    // Text wraps in order, so if the first and last characters share a line, all those between
    // them do too.
    EXPECT_EQ(lines->lineForTextPosition(linkStart).lineNumber(),
              lines->lineForTextPosition(linkEnd).lineNumber());

    QWidget* group = run.active()->findChild<QWidget*>(QStringLiteral("group"));
    ASSERT_NE(group, nullptr);
    // A group from y 300 to bottom 900 on a screen 1280 high leaves 180 above and 380 below; 180
    // is less than 190, so it passes. A centred group would leave about as much above as below and
    // fail.
    const int above = group->y() - 120;
    const int below = run.active()->height() - group->geometry().bottom();
    EXPECT_LT(above, below / 2) << "the band under the banner is used";
}

// Picks the row with the given text in the open picker.
void pick(PopCallout* picker, const QString& text) {
    platform::ListView* list = picker->list();
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemAt(i).toString() == text) {
            // The row is scrolled into view before its renderer is asked for, as the click needs a
            // widget on the screen.
            list->scrollToIndex(i);
            QTest::mouseClick(list->rendererAt(i), Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no row " << qPrintable(text);
}

TEST(FirstRunFlow, TheFormSendsWhatWasTypedAndPickedWithTheBusyLayerWhileWaiting) {
    FirstRun run(phonePixels);
    pelmora::test::LoopbackHttpServer server;
    // A server that keeps silent gives time to see the busy layer; the limit of 300 then ends the
    // request with no help from the test.
    server.setSilent(true);
    FirstEntry::setBaseAddressOverride(server.baseAddress());
    FirstEntry::setTransferTimeout(300);
    auto* screen = new FirstEntryScreen();
    run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
    run.settle();
    FirstEntrySkin* skin = screen->skin();

    // A press outside the picker without a choice keeps the placeholder.
    run.tap(skin->dropDownStates());
    ASSERT_TRUE(screen->popCallout()->isOpen());
    // A point in the stage's corner, away from the picker. The press goes to the stage itself, as
    // a tap beside the picker would.
    QTest::mouseClick(run.shell.stage.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(screen->popCallout()->isOpen());
    EXPECT_EQ(skin->dropDownStates()->label(), QStringLiteral("UF"));

    // Also shows that the button opens the picker again after it was dismissed without a choice.
    run.tap(skin->dropDownStates());
    pick(screen->popCallout(), QStringLiteral("SP"));
    EXPECT_EQ(skin->dropDownStates()->label(), QStringLiteral("SP")) << "shown at once";
    run.tap(skin->dropDownRegistrationTypes());
    pick(screen->popCallout(), QStringLiteral("CRN"));
    EXPECT_EQ(skin->dropDownRegistrationTypes()->label(), QStringLiteral("CRN"));

    // keyClicks delivers to the widget it is given, so the fields need no focus first.
    QTest::keyClicks(skin->inpName(), QStringLiteral("Ana"));
    QTest::keyClicks(skin->inpEmail(), QStringLiteral("ana@clinica.com.br"));
    QTest::keyClicks(skin->inpProfession(), QStringLiteral("Nutricionista"));
    QTest::keyClicks(skin->inpRegistration(), QStringLiteral("77"));
    run.tap(skin->btnSend());
    // Checked with no turn of the event loop after the tap: the layer must be up at once, or a
    // second tap could still reach the form.
    EXPECT_TRUE(skin->busyIndicator()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!skin->busyIndicator()->isVisible(), 10000);
    ASSERT_EQ(server.targets().size(), 1u);
    // Compares the query alone, since the tests of the form cover the path. The keys keep their
    // order although the pickers were used before the fields, and "@" travels as %40.
    EXPECT_TRUE(server.targets()[0].endsWith("?nome=Ana&email=ana%40clinica.com.br&profissao=Nutricionista&"
                                             "tiporegistro=CRN&numeroregistro=77&uf=SP"));
    ASSERT_EQ(run.recorder.alerts().size(), 1u);
    EXPECT_EQ(run.recorder.alerts()[0].second, QStringLiteral("Erro de conexão - favor tentar novamente."));
    EXPECT_EQ(skin->inpName()->text(), QStringLiteral("Ana")) << "the form keeps what was entered";
    // A failed registration stays on the same screen object, not on a new one with the values
    // copied over.
    EXPECT_EQ(run.active(), screen);
}

// A voice-control user fills the fields through the editable-text interface alone: the form gets
// each value, and every refusal leaves the keyboard in the field at fault.
TEST(FirstRunFlow, TextSetThroughTheEditableTextInterfaceReachesTheFormAndARefusalFocusesTheFieldAtFault) {
    FirstRun run(phonePixels);
    run.shell.stage->activateWindow();
    QTRY_VERIFY(run.shell.stage->isActiveWindow());
    auto* screen = new FirstEntryScreen();
    run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
    run.settle();
    FirstEntrySkin* skin = screen->skin();
    FirstEntry* form = screen->form();
    // Replaces everything from 0 to the current length, so a second call on the same field
    // overwrites the first: "ana@" becomes the full address instead of being added to.
    const auto say = [](QWidget* field, const QString& text) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(face->editableTextInterface(), nullptr);
        face->editableTextInterface()->replaceText(0, face->textInterface()->characterCount(), text);
    };
    // What to fill in before the tap, which widget must then hold the focus, and how the alert
    // must end.
    struct Step {
        std::function<void()> fill;
        QWidget* atFault;
        const char* message;
    };
    // The steps build on each other: each supplies what the one before was refused for and leaves
    // the next value unfilled. After the name is said, for example, the refusal moves on to the
    // state. Reordering them would break the test.
    const Step steps[] = {
        {[] {}, skin->inpName(), "Por favor, informe o nome."},
        {[&] { say(skin->inpName(), QStringLiteral("Ana")); }, skin->dropDownStates(), "estado."},
        {[&] {
             // The state is chosen from a picker and has no editable text, so it is set on the
             // form.
             form->setSelectedState(QStringLiteral("SP"));
             say(skin->inpEmail(), QStringLiteral("ana@"));
         },
         skin->inpEmail(), "e-mail não é válido."},
        {[&] { say(skin->inpEmail(), QStringLiteral("ana@clinica.com.br")); }, skin->inpProfession(),
         "informe a profissão."},
        {[&] { say(skin->inpProfession(), QStringLiteral("Nutricionista")); }, skin->inpRegistration(),
         "informe o registro."},
        {[&] { say(skin->inpRegistration(), QStringLiteral("77")); }, skin->dropDownRegistrationTypes(),
         "tipo de registro."},
    };
    // The recorder is not cleared between steps, so the expected number grows by one with each;
    // two alerts for one tap would show at once.
    std::size_t alerts = 0;
    for (const Step& step : steps) {
        step.fill();
        // Takes the focus away from the fields first. Otherwise a field still focused from an
        // earlier step could pass for one that the refusal had focused.
        skin->btnSend()->setFocus(Qt::TabFocusReason);
        run.tap(skin->btnSend());
        ASSERT_EQ(run.recorder.alerts().size(), ++alerts) << step.message;
        EXPECT_TRUE(run.recorder.alerts().back().second.endsWith(QString::fromUtf8(step.message)))
            << qPrintable(run.recorder.alerts().back().second);
        EXPECT_EQ(QApplication::focusWidget(), step.atFault) << step.message;
    }
    // The last step is still refused for want of a type, so what is compared is what the form
    // kept, not what was sent.
    EXPECT_EQ(form->userName(), QStringLiteral("Ana"));
    EXPECT_EQ(form->userEmail(), QStringLiteral("ana@clinica.com.br"));
    EXPECT_EQ(form->userProfession(), QStringLiteral("Nutricionista"));
    EXPECT_EQ(form->userRegistration(), QStringLiteral("77"));
}

// The service takes the request and keeps silent: the busy layer's "Cancelar" brings the user
// back to the filled form, from which the registration can be skipped.
TEST(FirstRunFlow, CancelOnTheBusyLayerLeavesAHangingRequestWithTheFormKept) {
    for (const QSize pixels : {phonePixels, tabletPixels}) {
        FirstRun run(pixels);
        pelmora::test::LoopbackHttpServer server;
        server.setSilent(true);
        // No short time limit is set here, so it is the cancel that ends the request.
        FirstEntry::setBaseAddressOverride(server.baseAddress());
        auto* screen = new FirstEntryScreen();
        run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
        run.settle();
        FirstEntrySkin* skin = screen->skin();
        FirstEntry* form = screen->form();
        // Set on the form and not typed: the fields follow the form, as the checks of their texts
        // after the cancel show.
        form->setUserName(QStringLiteral("Ana"));
        form->setUserEmail(QStringLiteral("ana@clinica.com.br"));
        form->setUserProfession(QStringLiteral("Nutricionista"));
        form->setUserRegistration(QStringLiteral("77"));
        form->setSelectedState(QStringLiteral("SP"));
        form->setSelectedRegistrationType(QStringLiteral("CRN"));

        run.tap(skin->btnSend());
        BusyIndicator* busy = skin->busyIndicator();
        ASSERT_TRUE(busy->isVisible());
        EXPECT_GE(busy->spinner()->width(), 48) << "a spinner large enough to see";
        QAbstractButton* cancel = busy->findChild<QAbstractButton*>(QStringLiteral("btnCancel"));
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->isVisible());
        EXPECT_EQ(cancel->accessibleName(), QStringLiteral("Cancelar"));
        // Disabling the fields keeps Tab and typing away from them; a layer that merely covers
        // them would stop the mouse alone.
        EXPECT_FALSE(skin->inpName()->isEnabled()) << "nothing under the layer takes the focus";
        // Waits until the request has reached the server, so the cancel meets one that is truly
        // hanging.
        QTRY_COMPARE_WITH_TIMEOUT(server.targets().size(), 1u, 10000);

        run.tap(cancel);
        // Read directly after the tap: the cancel takes effect at once and does not wait for the
        // connection to close.
        EXPECT_FALSE(busy->isVisible());
        EXPECT_FALSE(form->isBusy());
        EXPECT_TRUE(skin->inpName()->isEnabled());
        EXPECT_EQ(skin->inpName()->text(), QStringLiteral("Ana"));
        EXPECT_EQ(skin->inpRegistration()->text(), QStringLiteral("77"));
        EXPECT_EQ(skin->dropDownStates()->label(), QStringLiteral("SP"));
        EXPECT_TRUE(run.recorder.alerts().empty());
        EXPECT_FALSE(QFile::exists(Pelmora::markerPath()));

        // Skipping has to work after a cancel, or a user whose service does not answer could not
        // get past the form.
        run.tap(skin->btnSkip());
        EXPECT_TRUE(QFile::exists(Pelmora::markerPath()));
        run.settle();
        EXPECT_TRUE(run.shell.menu()->isOpen());
    }
}

// By keyboard the form is met in the order it reads, and every field, once filled, still says
// under which caption it was filled.
TEST(FirstRunFlow, TheFormIsTabbedInReadingOrderAndFilledFieldsKeepTheirCaptions) {
    // The order a reader meets the fields in, which is not the order of the query's keys: the
    // registration type comes before its number and the state comes last.
    const QStringList fields{QStringLiteral("inpName"),         QStringLiteral("inpEmail"),
                             QStringLiteral("inpProfession"),   QStringLiteral("dropDownRegistrationTypes"),
                             QStringLiteral("inpRegistration"), QStringLiteral("dropDownStates")};
    for (const QSize pixels : {phonePixels, tabletPixels}) {
        const bool phone = pixels == phonePixels;
        SCOPED_TRACE(phone ? "phone" : "tablet");
        FirstRun run(pixels);
        run.shell.stage->activateWindow();
        QTRY_VERIFY(run.shell.stage->isActiveWindow());
        auto* screen = new FirstEntryScreen();
        run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
        run.settle();
        FirstEntrySkin* skin = screen->skin();

        skin->inpName()->setFocus(Qt::TabFocusReason);
        QStringList order;
        // Six fields and two buttons make eight stops. The name is noted before Tab is pressed, so
        // the first entry is the field focused above.
        for (int i = 0; i < 8; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Phone: "Enviar" above "Pular cadastro"; tablet: "Pular" left of "Enviar".
        const QStringList buttons = phone ? QStringList{QStringLiteral("btnSend"), QStringLiteral("btnSkip")}
                                          : QStringList{QStringLiteral("btnSkip"), QStringLiteral("btnSend")};
        EXPECT_EQ(order, fields + buttons);

        // Placeholders vanish once a field has a value, so the captions are examined with all six
        // filled in.
        screen->form()->setUserName(QStringLiteral("Ana"));
        screen->form()->setUserEmail(QStringLiteral("ana@clinica.com.br"));
        screen->form()->setUserProfession(QStringLiteral("Nutricionista"));
        screen->form()->setUserRegistration(QStringLiteral("12345/P"));
        screen->form()->setSelectedState(QStringLiteral("SP"));
        screen->form()->setSelectedRegistrationType(QStringLiteral("CRN"));
        const QList<QLabel*> captions = skin->findChildren<QLabel*>();
        for (const QString& name : fields) {
            QWidget* field = skin->findChild<QWidget*>(name);
            ASSERT_NE(field, nullptr) << qPrintable(name);
            QLabel* caption = nullptr;
            // The buddy ties a caption to its field and gives a screen reader the field's name.
            // Matching by it, not by position, checks that tie as well.
            for (QLabel* label : captions)
                if (label->buddy() == field)
                    caption = label;
            ASSERT_NE(caption, nullptr) << qPrintable(name) << " has a caption";
            EXPECT_TRUE(caption->isVisible()) << qPrintable(name);
            EXPECT_FALSE(caption->text().isEmpty()) << qPrintable(name);
            // The caption and its field may have different parents, so both are mapped to the skin
            // before their positions are compared.
            const QRect captionOnSkin(caption->mapTo(skin, QPoint(0, 0)), caption->size());
            const QRect fieldOnSkin(field->mapTo(skin, QPoint(0, 0)), field->size());
            // QRect::bottom() is top + height - 1. A caption at y 100 with height 20 ends at 119;
            // with the field starting at 124 the gap is 5, within the limit of 12.
            EXPECT_LE(captionOnSkin.bottom(), fieldOnSkin.top()) << qPrintable(name) << ": above its field";
            EXPECT_LT(fieldOnSkin.top() - captionOnSkin.bottom(), 12) << qPrintable(name) << ": next to it";
        }
    }
}

TEST(FirstRunFlow, GoingToTheBackgroundClosesThePicker) {
    // Declared before the run, so it exists when the screen is built and is destroyed after it.
    platform::ApplicationLifecycle lifecycle;
    FirstRun run(phonePixels);
    auto* screen = new FirstEntryScreen();
    run.shell.navigator()->replaceScreen(screen, new NoTransition(run.shell.navigator()));
    run.settle();
    run.tap(screen->skin()->dropDownRegistrationTypes());
    ASSERT_TRUE(screen->popCallout()->isOpen());
    lifecycle.setActive(false);
    EXPECT_FALSE(screen->popCallout()->isOpen());
    // Closing by going to the background is no choice: the placeholder stays.
    EXPECT_EQ(screen->skin()->dropDownRegistrationTypes()->label(), QStringLiteral("Tipo"));
}

// The first-run texts character by character, with the welcome text's blank lines, look and link.
TEST(FirstRunTexts, WelcomeAndTermsReadExactlyAsWritten) {
    const QString url = QString::fromUtf8(BuildConfig::makerUrl);
    // Within a paragraph QTextDocument turns a line break into U+2028; two in a row show as one
    // blank line.
    const QString blankLine(2, QChar::LineSeparator);

    QTextDocument welcome;
    welcome.setHtml(Welcome::welcomeText());
    const QTextBlock paragraph = welcome.begin();
    EXPECT_EQ(
        paragraph.text(),
        QStringLiteral("Aqui você encontrará o portfolio de produtos da Corvanta Vezozi e diversas receitas. "
                       "Além disso, acessará algumas ferramentas muito importantes para o seu dia-a-dia, "
                       "tais como: KVS–Dorvel®, Instrumento de Avaliação da Alimentação (EAT-10) e a "
                       "Calculadora de velocidade para nutrição enteral.") +
            blankLine +
            QStringLiteral("Para utilizar este aplicativo, clique em “Entrar”. Você precisa estar conectado "
                           "à internet para se cadastrar.") +
            blankLine + QStringLiteral("Se desejar conhecer melhor a Corvanta Vezozi acesse ") + url +
            QLatin1Char('.'));
    // A second block would mean that the blank lines came from paragraphs, which have margins of
    // their own.
    EXPECT_FALSE(paragraph.next().isValid()) << "one paragraph";
    EXPECT_EQ(paragraph.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QStringList bold;
    QString href;
    // A fragment is a run of text in one format, so a word set in bold comes as one piece and the
    // link as another.
    for (auto it = paragraph.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat look = it.fragment().charFormat();
        if (look.fontWeight() >= QFont::Bold)
            bold << it.fragment().text();
        if (look.isAnchor()) {
            href = look.anchorHref();
            // The full stop lies inside the link's text but not in its target, which is compared
            // with the bare address below.
            EXPECT_EQ(it.fragment().text(), url + QLatin1Char('.'));
        } else {
            EXPECT_EQ(look.foreground().color(), QColor(0x00, 0xAC, 0xD9))
                << qPrintable(it.fragment().text());
        }
    }
    // Comparing the whole list also rules out bold anywhere else in the text.
    EXPECT_EQ(bold, QStringList{QStringLiteral("Corvanta")});
    EXPECT_EQ(href, url);

    QTextDocument terms;
    terms.setHtml(OptIn::termsText());
    QTextBlock block = terms.begin();
    EXPECT_EQ(block.text(),
              QStringLiteral("Neste aplicativo a Corvanta Vezozi disponibiliza material para a "
                             "informação e educação dos profissionais de saúde. Para ter acesso ao "
                             "conteúdo deste aplicativo você deve aceitar as seguintes condições:") +
                  blankLine);
    const QStringList conditions{
        QStringLiteral("Ser profissional de saúde."),
        QStringLiteral("Utilizar o material do aplicativo para fins educacionais."),
        QStringLiteral(
            "Que o conteúdo do aplicativo não substitui a consulta ou recomendação de um profissional "
            "de saúde qualificado."),
        QStringLiteral("O material fornecido deve ser utilizado apenas por profissionais da área de saúde e "
                       "não deve ser "
                       "usado para outra finalidade.")};
    // Moves one block on per condition, so an extra or swapped entry shifts the rest and fails. A
    // block outside a list has no textList().
    for (const QString& condition : conditions) {
        block = block.next();
        ASSERT_NE(block.textList(), nullptr) << qPrintable(condition);
        EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListDisc);
        EXPECT_EQ(block.text(), condition);
    }
    // If the text ended with the list, this would be an invalid block, whose textList() is null
    // too; the comparison of its text is what would then fail.
    block = block.next();
    EXPECT_EQ(block.textList(), nullptr);
    EXPECT_EQ(block.text(), blankLine) << "the list is followed by two line breaks";
}

} // namespace

/*
 * Works the registration form, the other first-run screens and a native alert box the way keyboard
 * and screen-reader users do, through key events and Qt's accessibility interfaces. Each test
 * begins with its own Registration, which puts the form into an emulated phone shell and waits for
 * its window to become active, since Qt reports a focus widget only in an active window. Input
 * goes to the focused widget, to the picker's list or to an accessible action. Results are read
 * back from the picker's open state, the drop-down's label or accessible value and, for the full
 * registration, from a loopback server and a marker file.
 */
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/firstrun/LoopbackHttpServer.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/Welcome.h"
#include "pelmora/views/components/DropDownButton.h"
#include "pelmora/views/firstEntry/FirstEntryScreen.h"
#include "pelmora/views/firstEntry/FirstEntrySkin.h"
#include "pelmora/views/popups/PopCallout.h"
#include "platform/ActionBar.h"
#include "platform/ItemRenderer.h"
#include "platform/ListView.h"
#include "support/ShellFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

// The registration form in the shell of an emulated phone, its window active for the keyboard.
struct Registration {
    Registration() : shell(QSize(480, 800), 240.0, /*registered=*/false) {
        AppPaths::setStorageDir(storage.path());
        screen = new FirstEntryScreen();
        shell.navigator()->replaceScreen(screen, new NoTransition(shell.navigator()));
        // The transition advances only a frame at a time here, and the limit of 60 keeps a
        // transition that never ends from hanging the test.
        for (int i = 0; i < 60 && shell.navigator()->isTransitioning(); ++i)
            shell.frames(1);
        // Activation is asynchronous, so the constructor waits for it. Without an active window
        // focus() would return null and the key events below would have no target.
        shell.stage->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shell.stage.get()));
    }
    // This body runs before any member is destroyed, so the path is cleared while the temporary
    // directory still exists. The members then go in reverse order, the shell before the storage
    // directory it ran with.
    ~Registration() { AppPaths::setStorageDir({}); }

    DropDownButton* states() const { return screen->skin()->dropDownStates(); }
    platform::ListView* list() const { return screen->popCallout()->list(); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    QTemporaryDir storage;
    pelmora::test::ShellFixture shell;
    FirstEntryScreen* screen = nullptr;
};

// Returns null when Qt has no interface for the object, so callers check before use. Qt owns the
// interface in its cache; callers must not delete it.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

TEST(KeyboardAndReader, ThePickerIsDrivenByKeysAloneAndTheFocusComesBack) {
    Registration form;
    form.states()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.focus(), Qt::Key_Space);
    ASSERT_TRUE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(form.focus(), form.list()) << "the open picker holds the keyboard";
    EXPECT_EQ(form.list()->caretIndex(), 0) << "the arrows start on the first row, shown";
    // From row 0 the caret goes to 1, then 2, then back to 1, so Return must pick the entry at
    // index 1. Using both directions shows that Up moves the caret as well.
    QTest::keyClick(form.list(), Qt::Key_Down);
    QTest::keyClick(form.list(), Qt::Key_Down);
    QTest::keyClick(form.list(), Qt::Key_Up);
    QTest::keyClick(form.list(), Qt::Key_Return);
    EXPECT_FALSE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(form.states()->label(), FirstEntry::states().at(1));
    EXPECT_EQ(form.focus(), form.states());

    // Enter opens it as Space does; Enter on the row already chosen picks it again; Escape leaves.
    QTest::keyClick(form.states(), Qt::Key_Enter);
    ASSERT_TRUE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(form.list()->selectedIndex(), 1);
    // The caret opens on the selected row, so Space without any arrow key picks row 1 again and
    // closes. This differs from a tap on the selected row, which leaves the picker open.
    QTest::keyClick(form.list(), Qt::Key_Space);
    EXPECT_FALSE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(form.states()->label(), FirstEntry::states().at(1));
    QTest::keyClick(form.states(), Qt::Key_Return);
    QTest::keyClick(form.list(), Qt::Key_Down);
    // Down has already moved the caret away from the chosen row, so an unchanged label proves that
    // moving the caret alone commits nothing.
    QTest::keyClick(form.list(), Qt::Key_Escape);
    EXPECT_FALSE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(form.states()->label(), FirstEntry::states().at(1)) << "Escape picks nothing";
    EXPECT_EQ(form.focus(), form.states());

    // The keyboard user sees the focus ring; after a tap elsewhere it is no longer drawn.
    const QImage ringed = form.states()->grab().toImage();
    // The press lands in a corner of the stage and leaves the focus where it was. The ASSERT below
    // pins that down, so the changed image can only come from how the focused control is drawn,
    // not from a lost focus.
    QTest::mousePress(form.shell.stage.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(form.shell.stage.get(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(form.focus(), form.states());
    EXPECT_NE(form.states()->grab().toImage(), ringed);
}

TEST(KeyboardAndReader, ThePickerIsDrivenThroughTheAccessibilityInterfaceAlone) {
    Registration form;
    QAccessibleInterface* dropDown = accessible(form.states());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->role(), QAccessible::ComboBox);
    EXPECT_EQ(dropDown->text(QAccessible::Name), QStringLiteral("Estado"));
    // The Value is the prompt until something is picked; the same interface is asked again at the
    // end and must then give the chosen state.
    EXPECT_EQ(dropDown->text(QAccessible::Value), QStringLiteral("UF"));
    ASSERT_NE(dropDown->actionInterface(), nullptr);
    dropDown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(form.screen->popCallout()->isOpen());

    QAccessibleInterface* list = accessible(form.list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Estado")) << "named after its control";
    // The row count comes from the data, not from the rows in view, so a screen reader can reach
    // entries that are scrolled out of sight. It must hold before child(4) is requested.
    ASSERT_EQ(list->childCount(), FirstEntry::states().size());
    QAccessibleInterface* row = list->child(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), FirstEntry::states().at(4));
    // Parent and index have to agree with child(4) in the other direction, because assistive tools
    // walk the tree both ways.
    EXPECT_EQ(row->parent()->object(), form.list());
    EXPECT_EQ(list->indexOfChild(row), 4);
    EXPECT_TRUE(row->state().selectable);
    EXPECT_FALSE(row->state().selected);
    ASSERT_TRUE(row->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form.screen->popCallout()->isOpen());
    EXPECT_EQ(dropDown->text(QAccessible::Value), FirstEntry::states().at(4));
    // The picker is closed by now, yet its list keeps the selection, so the renderer of row 4
    // reports itself as selected.
    EXPECT_TRUE(accessible(form.list()->rendererAt(4))->state().selected);
}

TEST(KeyboardAndReader, EveryTabStopOfTheFirstRunScreensHasAPortugueseNameAndTitlesAreHeadings) {
    Registration form;
    struct Screen {
        const char* name;
        platform::Screen* screen;
        // Null when no heading is looked for on that screen.
        const char* heading;
    };
    auto* welcome = new Welcome();
    auto* terms = new OptIn();
    // The stage becomes the owner and deletes both screens with itself. They are examined without
    // being shown, which is why the loop below tests isEnabled() and not visibility.
    welcome->setParent(form.shell.stage.get());
    terms->setParent(form.shell.stage.get());
    const Screen screens[] = {{"Welcome", welcome, "Bem-vindo!"},
                              {"OptIn", terms, nullptr},
                              {"FirstEntry", form.screen, "Cadastro do profissional de saúde"}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        int stops = 0;
        for (QWidget* w : s.screen->findChildren<QWidget*>()) {
            // TabFocus is a single bit that StrongFocus and WheelFocus also contain, so the mask
            // accepts those and leaves out ClickFocus and NoFocus.
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled())
                continue;
            ++stops;
            QAccessibleInterface* iface = accessible(w);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << "nameless Tab stop " << w->metaObject()->className() << " "
                << w->objectName().toStdString();
        }
        // Guards against a hollow pass: a screen with no Tab stops would otherwise satisfy the
        // name check without a single comparison.
        EXPECT_GT(stops, 0);
        if (s.heading) {
            bool found = false;
            for (QLabel* label : s.screen->findChildren<QLabel*>()) {
                QAccessibleInterface* iface = accessible(label);
                if (iface && iface->role() == QAccessible::Heading &&
                    iface->text(QAccessible::Name) == QString::fromUtf8(s.heading))
                    found = true;
            }
            EXPECT_TRUE(found) << "no heading " << s.heading;
        }
    }
    EXPECT_EQ(accessible(form.shell.navigator()->actionBar()->titleLabel())->role(), QAccessible::Heading);
}

TEST(KeyboardAndReader, AnAlertIsModalOverItsWindowAndItsButtonTakesEnter) {
    Registration form;
    // The backend is a temporary that is gone after this statement, and alert() returns while the
    // box is still showing. The box is therefore looked up among the top-level widgets.
    DesktopNotificationBackend().alert(QStringLiteral("Aviso"), QStringLiteral("Preencha o nome."));
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QMessageBox*>(w); found && found->isVisible())
            box = found;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget()->window(), form.shell.stage.get());
    // The window system activates the box in its own time, so this polls; a key sent earlier could
    // miss the box.
    QTRY_VERIFY(QApplication::activeWindow() == box);
    // value(0) gives null for an empty list, where indexing would be invalid, so a box without
    // buttons fails at the ASSERT.
    QAbstractButton* ok = box->buttons().value(0);
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QTRY_VERIFY(!box->isVisible());
}

TEST(KeyboardAndReader, ANewUserRegistersWithTheKeyboardAlone) {
    Registration form;
    pelmora::test::LoopbackHttpServer server;
    FirstEntry::setBaseAddressOverride(server.baseAddress());
    // Counts the calls, so that a menu opened twice for one registration fails as well as one
    // never opened.
    int menuOpened = 0;
    FirstEntry::setMenuOpener([&menuOpened] { ++menuOpened; });
    FirstEntrySkin* skin = form.screen->skin();
    // Tab from wherever the focus is until it reaches the control, as a keyboard user does.
    auto tabTo = [&form](QWidget* target) {
        // Thirty Tabs bound the search, so a control outside the Tab chain gives false and not an
        // endless loop. When nothing has the focus, the key goes to the stage.
        for (int i = 0; i < 30 && form.focus() != target; ++i)
            QTest::keyClick(form.focus() ? form.focus() : form.shell.stage.get(), Qt::Key_Tab);
        return form.focus() == target;
    };
    auto pickByKeys = [&form](DropDownButton* dropDown, const QString& choice) {
        QTest::keyClick(dropDown, Qt::Key_Space);
        ASSERT_TRUE(form.screen->popCallout()->isOpen());
        platform::ListView* list = form.list();
        // Moves the caret down until its row shows the choice, at most once per row. If the choice
        // is not in the list, Return picks some other row and the label check below fails.
        for (int i = 0; i < list->count() && list->itemAt(list->caretIndex()).toString() != choice; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(dropDown->label(), choice);
    };

    const std::pair<QLineEdit*, QString> texts[] = {{skin->inpName(), QStringLiteral("Ana Souza")},
                                                    {skin->inpEmail(), QStringLiteral("ana@clinica.com.br")},
                                                    {skin->inpProfession(), QStringLiteral("Nutricionista")},
                                                    {skin->inpRegistration(), QStringLiteral("12345")}};
    for (const auto& [field, text] : texts) {
        ASSERT_TRUE(tabTo(field)) << field->objectName().toStdString() << " is not reachable by Tab";
        QTest::keyClicks(field, text);
    }
    ASSERT_TRUE(tabTo(skin->dropDownRegistrationTypes()));
    pickByKeys(skin->dropDownRegistrationTypes(), QStringLiteral("CRN"));
    ASSERT_TRUE(tabTo(skin->dropDownStates()));
    pickByKeys(skin->dropDownStates(), QStringLiteral("SP"));
    // The form's own data must follow the typed text, not just the line edit on screen.
    EXPECT_EQ(form.screen->form()->userName(), QStringLiteral("Ana Souza"));

    ASSERT_TRUE(tabTo(skin->btnSend()));
    QTest::keyClick(skin->btnSend(), Qt::Key_Return);
    // Sending ends in a network reply, so this runs the event loop until the menu has opened. The
    // single connection and the marker file are checked only after that.
    QTRY_COMPARE(menuOpened, 1);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(QFile::exists(Pelmora::markerPath()));
    // Both settings are static and outlive the test, while the opener refers to a local counter
    // and the address to a local server.
    FirstEntry::setMenuOpener({});
    FirstEntry::setBaseAddressOverride({});
}

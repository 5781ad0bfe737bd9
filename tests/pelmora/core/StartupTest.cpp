/*
 * Starts the whole application in a temporary storage folder and follows it from the check of the
 * shipped database to the first screen. StartedApp resets the global state, replaces the database
 * opener with one that records the file's bytes, and undoes this at the end. A test prepares files
 * in the storage folder first, then starts the application and waits for it, since the copy
 * finishes later than start() returns. Tests that need the real database layer clear the opener
 * after creating StartedApp.
 */
#include "ContentFiles.h"
#include "FakeQueryRunner.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/ContentProvisioner.h"
#include "pelmora/control/DatabaseHandle.h"
#include "pelmora/control/SQLiteQueryRunner.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/MainButton.h"
#include "pelmora/views/MainNavi.h"
#include "pelmora/views/skins/BackgroundSkin.h"
#include "platform/ActionBar.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"
#include "platform/StyleName.h"
#include "support/ManualLoopScope.h"
#include "support/RecordingNotification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using pelmora::DatabaseHandle;
using pelmora::Pelmora;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so callers that care
// must tell the two apart.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The application started on an emulated phone with storage in a temporary folder and the shipped
// assets of the build tree; database openings are counted, and what the file held at that moment kept.
struct StartedApp {
    // Declared first and therefore destroyed last, so the folder outlives the application that
    // works in it.
    QTemporaryDir storage;
    pelmora::test::RecordingNotification recorder;
    std::vector<QByteArray> openedContents;
    std::unique_ptr<Pelmora> app;

    StartedApp() {
        pelmora::AppPaths::setStorageDir(storage.path());
        pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
        DatabaseHandle::shared().resetForTests();
        pelmora::MobileUtil::instance().resetForTests();
        Pelmora::HAS_FIRST_ENTRY = false;
        // The opener captures this, so the object must stay where it is, and the destructor has to
        // take the opener back.
        Pelmora::setDatabaseOpener([this](const QString& path) {
            openedContents.push_back(readAll(path));
            return std::make_shared<pelmora::test::FakeQueryRunner>();
        });
    }
    ~StartedApp() {
        // The application goes first, while the paths, the opener and the shared database handle
        // it may use are still set up.
        app.reset();
        Pelmora::setDatabaseOpener({});
        DatabaseHandle::shared().resetForTests();
        pelmora::MobileUtil::instance().resetForTests();
        pelmora::AppPaths::setStorageDir({});
        pelmora::AppPaths::setAppDir({});
    }
    // Separate from the constructor so that a test can place the marker, the settings or a working
    // copy before the application looks for them.
    void start() {
        app = std::make_unique<Pelmora>();
        app->stage()->setEmulatedScreen(QSize(480, 800), 240.0);
        app->start();
    }
    // The start may already be complete, in which case the signal would not come again;
    // Pelmora::instance tells. Otherwise this waits up to five seconds and returns false when they
    // run out.
    bool waitStarted() {
        QSignalSpy started(app.get(), &Pelmora::started);
        return Pelmora::instance == app.get() || started.wait(5000);
    }
    pelmora::MainNavi* menu() const { return app->skin()->mainNavi(); }
};

} // namespace

TEST(Startup, FourPathsThroughProvisioning) {
    struct Case {
        const char* name;
        bool flag;
        bool workingCopy;
        bool marker;
        bool expectCopy;
    };
    // The copy is skipped only when the flag and the working copy are both there. With the flag
    // set but no working copy, true and false still give a copy. The marker does not enter into
    // it; it decides which screen comes first.
    const Case cases[] = {
        {"first installation", false, false, false, true},
        {"update without the flag, registered user", false, true, true, true},
        {"normal start", true, true, true, false},
        {"flag set but working copy gone", true, false, true, true},
    };
    // The shipped file is read before any StartedApp exists, so the folder is set and cleared by
    // hand here.
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    const QString shippedPath = Pelmora::shippedDatabasePath();
    const QByteArray shipped = readAll(shippedPath);
    pelmora::AppPaths::setAppDir({});
    ASSERT_FALSE(shipped.isEmpty()) << "the build tree ships assets/vrk.sqlite";
    // Kept outside the loop but written anew in each case that makes a working copy, so the normal
    // start compares with its own file.
    QByteArray old;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s;
        if (c.workingCopy) {
            // An earlier edition: the shipped tables and columns, with content of its own.
            ASSERT_TRUE(QFile::copy(shippedPath, Pelmora::workingCopyPath()));
            // QFile::copy() takes over the permissions of the source, which may be read-only, and
            // the next step has to write to the copy.
            QFile::setPermissions(Pelmora::workingCopyPath(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(Pelmora::workingCopyPath()).constData(), &db),
                      SQLITE_OK);
            // The additional table makes the bytes differ from the shipped file; otherwise the
            // later comparison could not tell a kept copy from a replaced one.
            pelmora::test::ContentFiles::exec(
                db, "CREATE TABLE edicaoAntiga (x); INSERT INTO edicaoAntiga VALUES (1)");
            sqlite3_close(db);
            old = readAll(Pelmora::workingCopyPath());
        }
        // The settings object is a temporary; its end writes the value to the file before the
        // application reads it.
        if (c.flag)
            QSettings(Pelmora::settingsPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("isVersion13"), true);
        // Opening for writing creates the file, and nothing is put in it: its existence is the
        // whole message.
        if (c.marker)
            QFile(Pelmora::markerPath()).open(QIODevice::WriteOnly);

        s.start();
        // The marker is read during pre-initialisation, before the copy completes.
        EXPECT_EQ(Pelmora::HAS_FIRST_ENTRY, c.marker);
        EXPECT_EQ(s.app->warmsFonts(), !c.marker) << "only the welcome page's start reads the fonts ahead";
        // initDB while the copy runs leaves the opening to the copy's completion.
        Pelmora::initDB();
        // With a copy still to come nothing may be opened yet, so the count is 0. Without one, the
        // database is open by the time this call returns, so it is 1.
        EXPECT_EQ(s.openedContents.size(), c.expectCopy ? 0u : 1u);
        ASSERT_TRUE(s.waitStarted());
        QTRY_COMPARE(s.openedContents.size(), 1u);
        Pelmora::initDB();
        EXPECT_EQ(s.openedContents.size(), 1u) << "one opening whatever the number of calls";
        // After a copy the opener must have seen the complete shipped file. On the normal start it
        // must have seen the earlier edition, untouched.
        EXPECT_EQ(s.openedContents[0], c.expectCopy ? shipped : old)
            << "never opened before the copy completed";
        // Whichever path was taken, the flag is set afterwards, so the next start can do without a
        // copy.
        EXPECT_TRUE(pelmora::ContentProvisioner::readVersionFlag(Pelmora::settingsPath()));

        pelmora::MainNavi* menu = s.menu();
        if (c.marker) {
            EXPECT_TRUE(menu->isOpen());
            EXPECT_EQ(menu->y(), 0);
            EXPECT_EQ(Pelmora::NAV->length(), 0) << "a registered user starts at the menu";
        } else {
            ASSERT_EQ(Pelmora::NAV->length(), 1);
            EXPECT_EQ(Pelmora::NAV->activeScreen()->objectName(), QStringLiteral("Welcome"));
            EXPECT_FALSE(menu->isOpen());
            // The panel is marked closed before it has necessarily come to rest, so the position
            // is read only after the slide ends.
            QTRY_VERIFY(!menu->isSliding());
            EXPECT_EQ(menu->y(), menu->hidePosition());
        }
        EXPECT_TRUE(s.recorder.alerts().empty());
    }
}

TEST(Startup, AQueryIssuedDuringTheCopyRunsOnceTheDatabaseOpens) {
    StartedApp s;
    // Replaces the recording opener set by StartedApp, whose fake runner would give no real rows.
    Pelmora::setDatabaseOpener({}); // the real database layer
    s.start();
    ASSERT_FALSE(DatabaseHandle::shared().isOpen()) << "the first start copies first";
    std::vector<trelix::Value> results;
    Pelmora::sqlite().setSuccessHandler([&](const trelix::Value& rows) { results.push_back(rows); });
    // Issued while the database is still closed, so it has to be kept and run later. It counts the
    // schema entries, which a new empty database would answer with 0.
    Pelmora::sqlite().runQuery("SELECT count(*) AS n FROM sqlite_master");
    QTRY_VERIFY(DatabaseHandle::shared().isOpen());
    // Exactly one result: the waiting query is neither lost nor run twice.
    QTRY_COMPARE(results.size(), 1u);
    ASSERT_TRUE(results[0].isList());
    ASSERT_EQ(results[0].list().size(), 1u);
    EXPECT_GT(results[0].at(0)["n"].toInt(), 0);
}

TEST(Startup, TheStyleNameFollowsTheFormFactorAndOnlyPhonesLockToPortrait) {
    struct Case {
        const char* name;
        QSize pixels;
        double dpi;
        bool turnsToLandscape;
        const char* styleName;
    };
    // The tablet begins in portrait, 800x1280, so turning it to landscape is a real change.
    const Case cases[] = {{"phone", QSize(480, 800), 240.0, false, "lnx phone"},
                          {"tablet", QSize(800, 1280), 160.0, true, "lnx tablet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s;
        QFile(Pelmora::markerPath()).open(QIODevice::WriteOnly);
        // Done by hand because StartedApp::start() sets the phone's size and dpi.
        s.app = std::make_unique<Pelmora>();
        s.app->stage()->setEmulatedScreen(c.pixels, c.dpi);
        s.app->start();
        ASSERT_TRUE(s.waitStarted());
        EXPECT_EQ(platform::StyleName::current(), QString::fromUtf8(c.styleName));
        // rotateTo() reports whether the stage turned: the phone refuses and stays in portrait,
        // the tablet accepts.
        EXPECT_EQ(s.app->stage()->rotateTo(platform::Stage::Orientation::Landscape), c.turnsToLandscape);
        EXPECT_EQ(s.app->stage()->isPortrait(), !c.turnsToLandscape);
    }
}

TEST(Startup, EverySectionButtonOpensItsScreenAndItsMenuButtonBringsTheMenuBack) {
    using Section = pelmora::Section;
    struct Case {
        Section section;
        const char* title;
    };
    // An empty title is a value to compare, so Recipes must have none; a null title skips the
    // comparison.
    const Case cases[] = {{Section::Products, "Produtos"},    {Section::KVS, "KVS®"},
                          {Section::EAT, "EAT - 10"},         {Section::Recipes, ""},
                          {Section::Calc, "Calculadora TNE"}, {Section::Info, nullptr}};
    // Created before the application and so destroyed after it, which keeps the manual loop in
    // place for the application's whole life.
    pelmora::test::ManualLoopScope scope;
    StartedApp s;
    QFile(Pelmora::markerPath()).open(QIODevice::WriteOnly);
    s.start();
    ASSERT_TRUE(s.waitStarted());
    pelmora::MainNavi* menu = s.menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "Info");
        QTest::mouseClick(menu->button(c.section), Qt::LeftButton);
        // Sixteen frames complete one slide, here to the hidden place and further down back to 0.
        scope.loop.stepFrames(16);
        ASSERT_EQ(Pelmora::NAV->length(), 1);
        if (c.title) { // the information section brings its own screen
            EXPECT_EQ(Pelmora::NAV->activeScreen()->title(), QString::fromUtf8(c.title));
        }
        EXPECT_EQ(menu->y(), menu->hidePosition());

        auto* menuButton = Pelmora::NAV->actionBar()->findChild<QWidget*>(QStringLiteral("btnMenu"));
        ASSERT_NE(menuButton, nullptr);
        QTest::mouseClick(menuButton, Qt::LeftButton);
        scope.loop.stepFrames(16);
        EXPECT_EQ(menu->y(), 0);
        // The navigator must be empty again before the next section, or its length would not be 1
        // there.
        EXPECT_EQ(Pelmora::NAV->length(), 0);
    }
    // The opening follows the provisioner's check on its worker thread; on a loaded machine its
    // report may still be on its way after the visits.
    EXPECT_TRUE(scope.loop.runPostedUntil([&] { return !s.openedContents.empty(); }));
    // Six visits, each closing the menu once, still share a single opening.
    EXPECT_EQ(s.openedContents.size(), 1u);
}

// Opening is refused, with the alert, for a file the database layer cannot open or would make anew.
TEST(Startup, ADatabaseThatCannotBeOpenedShowsTheAlertAndIsNeverAttached) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> place;
    };
    const Case cases[] = {
        {"a folder in the copy's place", [](const QString& path) { QDir().mkpath(path); }},
        {"no working copy at all", [](const QString&) {}},
        {"a copy cut in half",
         [](const QString& path) {
             // A sound database is made first and then cut, so the file begins as a real one and
             // fails for its missing half.
             pelmora::test::ContentFiles::make(path, QStringLiteral("antiga"));
             const QByteArray whole = readAll(path);
             pelmora::test::ContentFiles::write(path, whole.left(whole.size() / 2));
         }},
        {"a link to a sound database in the copy's place",
         [](const QString& path) {
             // The target is sound, so what is refused here is the link itself and not the content
             // behind it.
             pelmora::test::ContentFiles::make(path + QStringLiteral(".alvo"), QStringLiteral("alheia"));
             ASSERT_TRUE(QFile::link(path + QStringLiteral(".alvo"), path));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s;
        // With no application started, initDB() meets the placed file directly and no copy can
        // replace it first.
        Pelmora::setDatabaseOpener({}); // the real database layer, and no application running
        c.place(Pelmora::workingCopyPath());
        Pelmora::initDB();
        EXPECT_FALSE(DatabaseHandle::shared().isOpen());
        // One alert and no more, with the same title and message in all the cases.
        ASSERT_EQ(s.recorder.alerts().size(), 1u);
        EXPECT_EQ(s.recorder.alerts()[0].first, pelmora::ContentProvisioner::failureTitle());
        EXPECT_EQ(s.recorder.alerts()[0].second, pelmora::ContentProvisioner::failureMessage());
        // Opening a missing path with SQLite can leave an empty file behind. A folder or a half
        // copy passes this check, and so does no file at all; only a file of zero bytes fails it.
        EXPECT_FALSE(QFileInfo(Pelmora::workingCopyPath()).isFile() &&
                     readAll(Pelmora::workingCopyPath()).isEmpty())
            << "no empty database made in the copy's place";
    }
}

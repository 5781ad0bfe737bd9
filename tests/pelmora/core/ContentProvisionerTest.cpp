#include "pelmora/control/ContentProvisioner.h"

#include "support/ManualLoopScope.h"
#include "support/RecordingNotification.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::ContentProvisioner;
using pelmora::test::ManualLoopScope;
using pelmora::test::RecordingNotification;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A storage directory and an application directory in one temporary folder.
struct Dirs {
    QTemporaryDir root;
    ContentProvisioner::Files files() const {
        return {root.filePath(QStringLiteral("app/vrk.sqlite")),
                root.filePath(QStringLiteral("storage/vrk.sqlite")),
                root.filePath(QStringLiteral("storage/pelmora-vezozi"))};
    }
    Dirs() {
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("storage"));
    }
};

const QByteArray shippedBytes = QByteArray(700 * 1024, 'S') + QByteArrayLiteral("end of shipped content");

// One start-up's surroundings: a manual loop, recorded alerts and fresh folders, with the shipped
// database in place and the version flag set when asked.
struct StartUp {
    StartUp(bool shipped, bool flagSet) {
        if (shipped)
            writeFile(files.shipped, shippedBytes);
        if (flagSet)
            QSettings(files.settingsFile, QSettings::IniFormat).setValue(QStringLiteral("isVersion13"), true);
    }

    ManualLoopScope scope;
    RecordingNotification recorder;
    Dirs dirs;
    const ContentProvisioner::Files files = dirs.files();
};

} // namespace

TEST(ContentProvisioner, StartUpPaths) {
    enum class Flag { Missing, True };
    struct Case {
        const char* name;
        Flag flag;
        bool workingCopyPresent;
        bool expectCopy;
    };
    const Case cases[] = {
        {"first installation", Flag::Missing, false, true},
        {"update from a version without the flag", Flag::Missing, true, true},
        {"normal start", Flag::True, true, false},
        {"flag set but working copy gone", Flag::True, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp start(true, c.flag == Flag::True);
        auto& scope = start.scope;
        const auto& files = start.files;
        if (c.workingCopyPresent)
            writeFile(files.workingCopy, QByteArrayLiteral("old working copy"));

        int ready = 0;
        ContentProvisioner provisioner(files);
        const auto state = provisioner.start([&] { ++ready; });
        EXPECT_EQ(state,
                  c.expectCopy ? ContentProvisioner::State::Copying : ContentProvisioner::State::Ready);
        if (c.expectCopy) {
            EXPECT_EQ(ready, 0) << "the working copy must not be usable before its copy completes";
            ASSERT_TRUE(scope.loop.runPostedUntil([&] { return ready > 0; }));
            EXPECT_EQ(readAll(files.workingCopy), shippedBytes);
        } else {
            EXPECT_EQ(readAll(files.workingCopy), QByteArrayLiteral("old working copy"));
        }
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(provisioner.state(), ContentProvisioner::State::Ready);
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(files.settingsFile));
        EXPECT_TRUE(start.recorder.alerts().empty());
    }
}

TEST(ContentProvisioner, ACopyCutOffLeavesTheFlagUnsetAndTheNextStartCopiesAgain) {
    {
        // A copy stopped midway gives up and leaves no partial working copy behind.
        Dirs dirs;
        const auto files = dirs.files();
        writeFile(files.shipped, shippedBytes);
        std::atomic<bool> stop{true};
        EXPECT_FALSE(ContentProvisioner::copyFile(files.shipped, files.workingCopy, stop));
        EXPECT_FALSE(QFile::exists(files.workingCopy));
    }

    struct Case {
        const char* name;
        bool flagBefore;
    };
    // Either way the program is ended during the copy, leaving part of the file behind.
    const Case cases[] = {{"first installation", false}, {"flag set but working copy gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp start(true, c.flagBefore);
        auto& scope = start.scope;
        const auto& files = start.files;
        {
            ContentProvisioner ended(files);
            EXPECT_EQ(ended.start({}), ContentProvisioner::State::Copying);
            // Destroyed while its copy may still run: the thread is stopped and joined.
        }
        scope.loop.runPosted();
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
        writeFile(files.workingCopy, shippedBytes.left(1000));

        int ready = 0;
        ContentProvisioner next(files);
        EXPECT_EQ(next.start([&] { ++ready; }), ContentProvisioner::State::Copying);
        ASSERT_TRUE(scope.loop.runPostedUntil([&] { return ready == 1; }));
        EXPECT_EQ(readAll(files.workingCopy), shippedBytes);
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(files.settingsFile));
    }
}

TEST(ContentProvisioner, AFailedCopyOrDeletionShowsTheAlertAndNeverReportsReady) {
    struct Case {
        const char* name;
        bool shipped;
        bool undeletableWorkingCopy; // a folder in its place cannot be removed as a file
    };
    const Case cases[] = {{"shipped file missing", false, false},
                          {"old working copy undeletable", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp start(c.shipped, false);
        auto& scope = start.scope;
        const auto& files = start.files;
        if (c.undeletableWorkingCopy) {
            QDir().mkpath(files.workingCopy);
            writeFile(files.workingCopy + QStringLiteral("/inside"), "x");
        }

        int ready = 0;
        ContentProvisioner provisioner(files);
        provisioner.start([&] { ++ready; });
        ASSERT_TRUE(scope.loop.runPostedUntil(
            [&] { return provisioner.state() == ContentProvisioner::State::Failed; }));
        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
        ASSERT_EQ(start.recorder.alerts().size(), 1u);
        EXPECT_EQ(start.recorder.alerts()[0].first, QStringLiteral("Aviso"));
        EXPECT_EQ(start.recorder.alerts()[0].second,
                  QStringLiteral("Não foi possível preparar o conteúdo do aplicativo. "
                                 "Feche e abra o aplicativo novamente."));
    }
}

TEST(ContentProvisioner, ACompletionHeldAtTheGateWritesNothingUntilReleasedOrWanted) {
    for (const bool releasedByGate : {true, false}) {
        SCOPED_TRACE(releasedByGate ? "released by the gate" : "finished because the database is wanted");
        StartUp start(true, false);
        int ready = 0;
        std::function<void()> held;
        ContentProvisioner provisioner(start.files);
        provisioner.setCompletionGate(
            [&](std::function<void()> completion) { held = std::move(completion); });
        provisioner.finishPending(); // nothing has completed yet
        ASSERT_EQ(provisioner.start([&] { ++ready; }), ContentProvisioner::State::Copying);
        ASSERT_TRUE(start.scope.loop.runPostedUntil([&] { return bool(held); }));

        // The copy is complete on disk, but the flag and the opening wait.
        EXPECT_EQ(readAll(start.files.workingCopy), shippedBytes);
        EXPECT_EQ(ready, 0);
        EXPECT_EQ(provisioner.state(), ContentProvisioner::State::Copying);
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(start.files.settingsFile));

        if (releasedByGate) {
            held();
        } else {
            provisioner.finishPending();
            held(); // the gate opening later changes nothing
        }
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(provisioner.state(), ContentProvisioner::State::Ready);
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(start.files.settingsFile));
    }
}

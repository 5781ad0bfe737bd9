/*
 * Drives ContentProvisioner through whole starts on real SQLite files in a temporary folder and
 * checks what is left on disk and what the user is shown. A StartUp ships a sound database; the
 * test then arranges damage, an odd path or a replaced copy step, and the loop is pumped by hand
 * until the provisioner leaves Copying. The outcome is read from outside: the state, the number of
 * ready calls, the version flag, the edition in the working copy and the recorded alerts. The flag
 * must be set only once a complete copy is in place, so it is checked after failed and interrupted
 * copies too.
 */
#include "pelmora/control/ContentProvisioner.h"

#include "ContentFiles.h"
#include "support/ManualLoopScope.h"
#include "support/RecordingNotification.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::ContentProvisioner;
using pelmora::test::ContentFiles;
using pelmora::test::ManualLoopScope;
using pelmora::test::RecordingNotification;

namespace {

// The two names must differ: the edition read back from the working copy is what tells a fresh
// copy from a kept one.
const QString shippedEdition = QStringLiteral("enviada");
const QString oldEdition = QStringLiteral("antiga");

// A storage directory and an application directory in one temporary folder.
struct Dirs {
    // Declared before storage, whose initialiser asks it for a path. Its destructor removes the
    // folder with what the test wrote there.
    QTemporaryDir root;
    QString storage = root.filePath(QStringLiteral("storage"));
    ContentProvisioner::Files files() const {
        return {root.filePath(QStringLiteral("app/vrk.sqlite")), storage + QStringLiteral("/vrk.sqlite"),
                storage + QStringLiteral("/pelmora-vezozi")};
    }
    // Both folders exist before a test begins, so a test that wants a blocked path has to arrange
    // it itself.
    Dirs() {
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("storage"));
    }
};

// The QSettings object is a temporary: its destructor writes the value out at the end of the
// statement, so a provisioner made afterwards finds it in the file.
void setFlag(const QString& settingsFile) {
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("isVersion13"), true);
}

// One start-up's surroundings: a manual loop, recorded alerts and fresh folders, with a sound shipped
// database in place.
struct StartUp {
    // The body runs once all members are initialised, so files already holds its paths although it
    // is declared further down.
    StartUp() { ContentFiles::make(files.shipped, shippedEdition); }

    // Runs one start to its end: ready, or failed with the alert.
    ContentProvisioner::State run(ContentProvisioner& provisioner, int* ready) {
        // Counting the calls, instead of setting a bool, makes a second call show as 2. The
        // callback holds just the pointer, so the int has to outlive the provisioner; the tests
        // declare it first.
        provisioner.start([ready] { ++*ready; });
        // A copy reports its end through work posted to this loop, which runs only while the loop
        // is pumped.
        scope.loop.runPostedUntil([&] { return provisioner.state() != ContentProvisioner::State::Copying; });
        return provisioner.state();
    }

    // Members are destroyed in reverse order, so the loop outlives the recorder and the folders. A
    // provisioner declared after the StartUp is gone before all of them.
    ManualLoopScope scope;
    RecordingNotification recorder;
    Dirs dirs;
    // Has to follow dirs, from which its paths are computed.
    const ContentProvisioner::Files files = dirs.files();
};

// The count is asserted first so that the element access below cannot read an empty list. The
// assertion returns from this helper only; the calling test goes on.
void expectTheAlertOnly(const RecordingNotification& recorder) {
    ASSERT_EQ(recorder.alerts().size(), 1u);
    EXPECT_EQ(recorder.alerts()[0].first, QStringLiteral("Aviso"));
    EXPECT_EQ(recorder.alerts()[0].second,
              QStringLiteral("Não foi possível preparar o conteúdo do aplicativo. "
                             "Feche e abra o aplicativo novamente."));
}

} // namespace

// Each situation at a start, healthy or damaged, ends in a sound working copy or in the alert with
// nothing marked as provisioned; and the start after it copies again wherever the cause is gone.
TEST(ContentProvisioner, StartUpPaths) {
    // Copied expects the shipped edition in the working copy, Kept the edition that was there
    // before the start, and Alert a failed state with the flag unset.
    enum class End { Copied, Kept, Alert };
    using Files = ContentProvisioner::Files;
    struct Case {
        const char* name;
        bool flag;
        // Runs after the flag is set and with the shipped database already in place, so it can
        // damage either file.
        std::function<void(const Files&)> before;
        End end;
        // Undoes the cause before the next start; none means the cause stays.
        std::function<void(const Files&)> repair;
        // How a second start on the same folders ends, after repair has run.
        End next;
    };
    // 120 filler rows against the shipped 300 give the editions different page layouts, so pages
    // of one written into the other can show up as damage and not just as a wrong name.
    const auto oldCopy = [](const Files& f) { ContentFiles::make(f.workingCopy, oldEdition, 120); };
    const auto none = [](const Files&) {};
    const auto restoreShipped = [](const Files& f) { ContentFiles::make(f.shipped, shippedEdition); };
    const Case cases[] = {
        {"first installation", false, none, End::Copied, none, End::Kept},
        {"update from a version without the flag", false, oldCopy, End::Copied, none, End::Kept},
        {"normal start", true, oldCopy, End::Kept, none, End::Kept},
        {"flag set but working copy gone", true, none, End::Copied, none, End::Kept},
        {"the old copy's journal left by a crash mid-write", false,
         [&](const Files& f) {
             // oldCopy has to come first, since crashMidWrite works on an existing file. With the
             // flag unset the file is replaced, and its journal must go with it: SQLite would
             // otherwise play the old pages back into the new copy.
             oldCopy(f);
             ContentFiles::crashMidWrite(f.workingCopy);
         },
         End::Copied, none, End::Kept},
        {"the copy's own journal left by a crash mid-write: rolled back, kept", true,
         [&](const Files& f) {
             // The same files as in the case above, but with the flag set. Here the journal
             // belongs to the file that stays, and deleting it would leave the half-written change
             // in the database.
             oldCopy(f);
             ContentFiles::crashMidWrite(f.workingCopy);
         },
         End::Kept, none, End::Kept},
        {"half a file", true,
         [&](const Files& f) {
             // The first half keeps a valid header, which still gives the page count of the whole
             // file, so recognising the file type is not enough to reject it.
             oldCopy(f);
             const QByteArray whole = ContentFiles::readAll(f.workingCopy);
             ContentFiles::write(f.workingCopy, whole.left(whole.size() / 2));
         },
         End::Copied, none, End::Kept},
        {"garbage", true,
         [](const Files& f) {
             // Random bytes practically cannot pass as a database: an SQLite file begins with a
             // fixed 16-byte string, and the odds of hitting it are 1 in 256 to the 16th power.
             QByteArray noise(64 * 1024, '\0');
             for (char& c : noise)
                 c = static_cast<char>(QRandomGenerator::global()->bounded(256));
             ContentFiles::write(f.workingCopy, noise);
         },
         End::Copied, none, End::Kept},
        {"zero bytes", true, [](const Files& f) { ContentFiles::write(f.workingCopy, {}); }, End::Copied,
         none, End::Kept},
        {"tables dropped", true,
         [&](const Files& f) {
             // Dropping tables leaves a structurally sound database that passes an integrity
             // check, so it takes a look for the content tables to reject this copy.
             oldCopy(f);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.workingCopy).constData(), &db), SQLITE_OK);
             ContentFiles::exec(db, "DROP TABLE tbProduto; DROP TABLE tbReceita");
             sqlite3_close(db);
         },
         End::Copied, none, End::Kept},
        {"an empty folder in the copy's place", true, [](const Files& f) { QDir().mkpath(f.workingCopy); },
         End::Copied, none, End::Kept},
        {"a folder with files in the copy's place", false,
         [](const Files& f) { ContentFiles::write(f.workingCopy + QStringLiteral("/inside"), "x"); },
         End::Alert, [](const Files& f) { QDir(f.workingCopy).removeRecursively(); }, End::Copied},
        {"a broken shipped file", false,
         [](const Files& f) {
             // Takes off 4096 bytes, one page at SQLite's default page size, so the file still
             // ends on a page boundary and its header looks normal.
             const QByteArray whole = ContentFiles::readAll(f.shipped);
             ContentFiles::write(f.shipped, whole.left(whole.size() - 4096));
         },
         End::Alert, restoreShipped, End::Copied},
        {"a shipped file with its tables dropped", false,
         [](const Files& f) {
             // The shipped file stays a sound database with one content table missing, so even a
             // perfect copy of it has to end in the alert.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.shipped).constData(), &db), SQLITE_OK);
             ContentFiles::exec(db, "DROP TABLE tbSituacaoClinica");
             sqlite3_close(db);
         },
         End::Alert, restoreShipped, End::Copied},
        {"no shipped file", false, [](const Files& f) { QFile::remove(f.shipped); }, End::Alert,
         restoreShipped, End::Copied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One StartUp serves both starts of a case, so the second start finds on disk what the
        // first left there.
        StartUp start;
        const Files& files = start.files;
        if (c.flag)
            setFlag(files.settingsFile);
        c.before(files);

        // Stays at the old edition until a start copies, then remains the shipped one: a first
        // installation expects "enviada" twice, a normal start "antiga" twice.
        QString edition = oldEdition; // of the working copy expected after each start
        for (const auto& [end, label] : {std::pair{c.end, "first start"}, std::pair{c.next, "next start"}}) {
            SCOPED_TRACE(label);
            // Drops the alert of the first start, which would otherwise be counted against the
            // second.
            start.recorder.clear();
            int ready = 0;
            // A new object for each start stands for a new process: only the files carry over.
            ContentProvisioner provisioner(files);
            const auto state = start.run(provisioner, &ready);
            if (end == End::Alert) {
                EXPECT_EQ(state, ContentProvisioner::State::Failed);
                EXPECT_EQ(ready, 0);
                EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
                expectTheAlertOnly(start.recorder);
            } else {
                EXPECT_EQ(state, ContentProvisioner::State::Ready);
                EXPECT_EQ(ready, 1);
                EXPECT_TRUE(ContentProvisioner::readVersionFlag(files.settingsFile));
                EXPECT_TRUE(start.recorder.alerts().empty());
                EXPECT_EQ(ContentFiles::integrityOf(files.workingCopy), QStringLiteral("ok"));
                if (end == End::Copied)
                    edition = shippedEdition;
                EXPECT_EQ(ContentFiles::editionOf(files.workingCopy), edition);
            }
            EXPECT_FALSE(QFile::exists(ContentProvisioner::temporaryName(files.workingCopy)));
            if (end == End::Copied) {
                EXPECT_FALSE(QFile::exists(files.workingCopy + QStringLiteral("-journal")));
            }
            // Also runs after the second start, where nothing more is checked.
            c.repair(files);
        }
    }
}

// A copy cut off anywhere, whether the copy notices or not, is never renamed into place or flagged.
TEST(ContentProvisioner, ACopyCutOffAtAnyPointIsNeverTrusted) {
    // Built only to learn the size of the shipped file; those made in the loop come from the same
    // code and edition.
    StartUp probe;
    const qsizetype size = ContentFiles::readAll(probe.files.shipped).size();
    // Keeps the cuts in rising order: above 12288 bytes, half the size is over 6144, and size -
    // 4096 lies beyond that half.
    ASSERT_GT(size, 3 * 4096);
    // Nothing at all, inside SQLite's 100-byte header, right after it, after 4096 bytes, halfway,
    // 4096 bytes short and a single byte short.
    const qsizetype cuts[] = {0, 50, 100, 4096, size / 2, size - 4096, size - 1};
    for (const qsizetype cut : cuts) {
        // A noticed cut makes the copy function return false. An unnoticed one returns true for a
        // short file, so the provisioner has to find the damage in the file itself.
        for (const bool noticed : {true, false}) {
            SCOPED_TRACE(testing::Message() << "cut after " << cut << " bytes, noticed: " << noticed);
            StartUp start;
            const auto& files = start.files;
            int ready = 0;
            ContentProvisioner provisioner(files);
            provisioner.setCopyFunction([cut, noticed](const QString& from, const QString& to, const auto&) {
                ContentFiles::write(to, ContentFiles::readAll(from).left(cut));
                return !noticed;
            });
            EXPECT_EQ(start.run(provisioner, &ready), ContentProvisioner::State::Failed);
            EXPECT_EQ(ready, 0);
            EXPECT_FALSE(QFile::exists(files.workingCopy));
            EXPECT_FALSE(QFile::exists(ContentProvisioner::temporaryName(files.workingCopy)));
            EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
            expectTheAlertOnly(start.recorder);
        }
    }
}

TEST(ContentProvisioner, AProgramEndedDuringTheCopyLeavesTheFlagUnsetAndTheNextStartCopiesAgain) {
    {
        // A copy stopped midway gives up and leaves no partial file behind.
        Dirs dirs;
        const auto files = dirs.files();
        ContentFiles::make(files.shipped, shippedEdition);
        // Set before the copy begins, so the result does not depend on how fast the file is
        // copied.
        std::atomic<bool> stop{true};
        EXPECT_FALSE(ContentProvisioner::copyFile(files.shipped, files.workingCopy, stop));
        EXPECT_FALSE(QFile::exists(files.workingCopy));
    }

    for (const bool flagBefore : {false, true}) {
        SCOPED_TRACE(flagBefore ? "flag set but working copy gone" : "first installation");
        StartUp start;
        const auto& files = start.files;
        if (flagBefore)
            setFlag(files.settingsFile);
        {
            ContentProvisioner ended(files);
            EXPECT_EQ(ended.start({}), ContentProvisioner::State::Copying);
            // Destroyed while its copy may still run: the thread is stopped and joined.
        }
        // Runs whatever the ended provisioner may have posted. Its object is gone by now, so a
        // completion that still acted would use a destroyed object or set the flag.
        start.scope.loop.runPosted();
        // In the round with the flag set beforehand this also shows that the start took it back;
        // otherwise a program ended mid-copy would pass for a provisioned one.
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
        // What an ended copy may leave: part of the file under its temporary name.
        ContentFiles::write(ContentProvisioner::temporaryName(files.workingCopy),
                            ContentFiles::readAll(files.shipped).left(1000));

        int ready = 0;
        ContentProvisioner next(files);
        EXPECT_EQ(start.run(next, &ready), ContentProvisioner::State::Ready);
        EXPECT_EQ(ready, 1);
        // The leftover is the true beginning of the shipped file, so appending to it would give a
        // file 1000 bytes too long; the comparison of all bytes catches that.
        EXPECT_EQ(ContentFiles::readAll(files.workingCopy), ContentFiles::readAll(files.shipped));
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(files.settingsFile));
    }
}

// The engine cannot open a path longer than it allows, although the file system holds it.
TEST(ContentProvisioner, AStoragePathTheEngineCannotOpenEndsInTheAlert) {
    StartUp start;
    QString deep = start.dirs.storage;
    // Each added folder name has 43 characters, well within the usual limit of 255 for one name;
    // it is the path as a whole that grows too long.
    while (deep.size() < 700)
        deep += QStringLiteral("/pasta-de-armazenamento-com-um-nome-comprido");
    // The folder has to exist, so that the failure comes from opening the database and not from a
    // missing directory.
    ASSERT_TRUE(QDir().mkpath(deep));
    ContentProvisioner::Files files = start.files;
    // The shipped file keeps its short path and stays sound, which leaves the long path as the
    // cause of the alert.
    files.workingCopy = deep + QStringLiteral("/vrk.sqlite");
    files.settingsFile = deep + QStringLiteral("/pelmora-vezozi");

    int ready = 0;
    ContentProvisioner provisioner(files);
    EXPECT_EQ(start.run(provisioner, &ready), ContentProvisioner::State::Failed);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
    expectTheAlertOnly(start.recorder);
}

TEST(ContentProvisioner, ACompletionHeldAtTheGateWritesNothingUntilReleasedOrWanted) {
    for (const bool releasedByGate : {true, false}) {
        SCOPED_TRACE(releasedByGate ? "released by the gate" : "finished because the database is wanted");
        StartUp start;
        int ready = 0;
        // Declared before the provisioner and so destroyed after it; the stored completion is not
        // called once the provisioner is gone.
        std::function<void()> held;
        ContentProvisioner provisioner(start.files);
        // Has to be set before start. Storing the completion instead of running it halts the
        // provisioner between the finished copy and its consequences.
        provisioner.setCompletionGate(
            [&](std::function<void()> completion) { held = std::move(completion); });
        provisioner.finishPending(); // nothing has completed yet
        ASSERT_EQ(provisioner.start([&] { ++ready; }), ContentProvisioner::State::Copying);
        // Waits for the gate and not for the state, which stays Copying as long as the completion
        // is held.
        ASSERT_TRUE(start.scope.loop.runPostedUntil([&] { return bool(held); }));

        // The copy is complete on disk, but the flag and the opening wait.
        EXPECT_EQ(ContentFiles::readAll(start.files.workingCopy), ContentFiles::readAll(start.files.shipped));
        EXPECT_EQ(ready, 0);
        EXPECT_EQ(provisioner.state(), ContentProvisioner::State::Copying);
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(start.files.settingsFile));

        if (releasedByGate) {
            held();
        } else {
            // Runs the held completion without the gate. The closure kept in held must then do
            // nothing: a second run would raise ready to 2.
            provisioner.finishPending();
            held(); // the gate opening later changes nothing
        }
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(provisioner.state(), ContentProvisioner::State::Ready);
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(start.files.settingsFile));
    }
}

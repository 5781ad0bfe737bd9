/*
 * Runs whole start-ups of the content provisioning on real SQLite files in a temporary folder,
 * then checks the files, the version flag and the alerts they leave. A StartUp brings the loop,
 * the alert recorder, the folders and a sound shipped database; a test then sets up the situation,
 * builds a ContentProvisioner on those paths and drives it until it is no longer copying. A copy's
 * outcome arrives as work posted to the manual loop, so a test has to run that loop before it
 * looks at results. The edition row tells a kept working copy from a fresh one.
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
#include <sys/stat.h>
#include <unistd.h>

using pelmora::ContentProvisioner;
using pelmora::test::ContentFiles;
using pelmora::test::ManualLoopScope;
using pelmora::test::RecordingNotification;

namespace {

// The two names must differ: a working copy that reads back as the old edition was kept, while one
// that reads as the shipped edition where an old one lay was replaced.
const QString shippedEdition = QStringLiteral("enviada");
const QString oldEdition = QStringLiteral("antiga");

// A storage directory and an application directory in one temporary folder.
struct Dirs {
    // Declared before `storage`, whose initializer calls root.filePath(); members are initialized
    // in declaration order. The folder and all it holds are deleted with this object.
    QTemporaryDir root;
    QString storage = root.filePath(QStringLiteral("storage"));
    ContentProvisioner::Files files() const {
        return {root.filePath(QStringLiteral("app/vrk.sqlite")), storage + QStringLiteral("/vrk.sqlite"),
                storage + QStringLiteral("/pelmora-vezozi")};
    }
    // QFile::link creates no parent folders, so the cases that place a link in storage/ need the
    // folder to exist beforehand.
    Dirs() {
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("storage"));
    }
};

// Another database beside the folders, with a copy of its bytes to prove it was never written.
QString foreignOf(const ContentProvisioner::Files& f) {
    // Climbs from app/ to the temporary root, so the file lies outside both folders but is still
    // removed with them.
    return QFileInfo(f.shipped).absolutePath() + QStringLiteral("/../alheio.sqlite");
}
void makeForeign(const ContentProvisioner::Files& f) {
    ContentFiles::make(foreignOf(f), QStringLiteral("alheia"));
    ContentFiles::write(foreignOf(f) + QStringLiteral(".orig"), ContentFiles::readAll(foreignOf(f)));
}
// makeForeign() has to run first, or the link would dangle and test something else. The target is
// made absolute because a relative one would be resolved from the link's own folder. Linking fails
// when something already stands at `at`.
void linkToForeign(const QString& at, const ContentProvisioner::Files& f) {
    ASSERT_TRUE(QFile::link(QFileInfo(foreignOf(f)).absoluteFilePath(), at)) << at.toStdString();
}
// The byte comparison catches a write through a link. `places` lists where no link may remain; a
// place that is now empty or holds a real file passes alike.
void expectForeignUntouched(const ContentProvisioner::Files& f, const QStringList& places) {
    EXPECT_EQ(ContentFiles::readAll(foreignOf(f)),
              ContentFiles::readAll(foreignOf(f) + QStringLiteral(".orig")))
        << "written through a link";
    for (const QString& place : places)
        EXPECT_FALSE(QFileInfo(place).isSymLink()) << place.toStdString() << " is still a link";
}

// The temporary QSettings is destroyed at the end of the statement, which writes the value to disk
// before the provisioner reads the file.
void setFlag(const QString& settingsFile) {
    QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("isVersion13"), true);
}

// One start-up's surroundings: a manual loop, recorded alerts and fresh folders, with a sound shipped
// database in place.
struct StartUp {
    StartUp() { ContentFiles::make(files.shipped, shippedEdition); }

    // Runs one start to its end: ready, or failed with the alert.
    ContentProvisioner::State run(ContentProvisioner& provisioner, int* ready) {
        // Counts the calls instead of noting one, so that a second call of the callback shows up
        // as 2.
        provisioner.start([ready] { ++*ready; });
        // A start that copies returns while still Copying, and the loop runs until the completion
        // changes the state; a start that has already settled meets the condition at once.
        scope.loop.runPostedUntil([&] { return provisioner.state() != ContentProvisioner::State::Copying; });
        return provisioner.state();
    }

    ManualLoopScope scope;
    RecordingNotification recorder;
    Dirs dirs;
    // Must follow `dirs`, from which it is built. The tests declare their provisioner after the
    // StartUp, so it is destroyed before the folders and the loop.
    const ContentProvisioner::Files files = dirs.files();
};

// The ASSERT on the count also guards the indexing below it.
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
    // Copied means the working copy now holds the shipped edition, Kept that its edition is
    // unchanged, Alert that the start failed.
    enum class End { Copied, Kept, Alert };
    using Files = ContentProvisioner::Files;
    // One situation and two starts: `before` prepares the files, `end` is the result of the first
    // start, and `next` that of a second one on the same folders after `repair`.
    struct Case {
        const char* name;
        bool flag;
        std::function<void(const Files&)> before;
        End end;
        // Undoes the cause before the next start; none means the cause stays.
        std::function<void(const Files&)> repair;
        End next;
        // Checked after the first start, when given.
        std::function<void(const Files&)> verify = {};
    };
    const auto oldCopy = [](const Files& f) { ContentFiles::make(f.workingCopy, oldEdition, 120); };
    // Stands in where there is nothing to do, because `before` and `repair` are called without a
    // check for an empty function; `verify` alone may be empty.
    const auto none = [](const Files&) {};
    // make() removes the file before building it, so this serves a damaged shipped file and a
    // missing one alike.
    const auto restoreShipped = [](const Files& f) { ContentFiles::make(f.shipped, shippedEdition); };
    // Two cases expect different ends by user: changing a file's owner needs the superuser, and
    // permission bits do not hold the superuser back.
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        {"first installation", false, none, End::Copied, none, End::Kept},
        {"update from a version without the flag", false, oldCopy, End::Copied, none, End::Kept},
        {"normal start", true, oldCopy, End::Kept, none, End::Kept},
        {"flag set but working copy gone", true, none, End::Copied, none, End::Kept},
        {"the old copy's journal left by a crash mid-write", false,
         [&](const Files& f) {
             // With the flag unset this copy is replaced. Its journal must go too: SQLite would
             // play it back into the new file at the next opening and put old pages among the new
             // ones.
             oldCopy(f);
             ContentFiles::crashMidWrite(f.workingCopy);
         },
         End::Copied, none, End::Kept},
        {"the copy's own journal left by a crash mid-write: rolled back, kept", true,
         [&](const Files& f) {
             // The same files as in the case above, but with the flag set the journal is needed:
             // the database holds part of an uncommitted change, and only playing the journal back
             // makes it whole. Deleting the journal first would ruin a copy worth keeping.
             oldCopy(f);
             ContentFiles::crashMidWrite(f.workingCopy);
         },
         End::Kept, none, End::Kept},
        {"half a file", true,
         [&](const Files& f) {
             oldCopy(f);
             const QByteArray whole = ContentFiles::readAll(f.workingCopy);
             // The first half keeps a valid SQLite header, so a look at the start of the file is
             // not enough to reject it.
             ContentFiles::write(f.workingCopy, whole.left(whole.size() / 2));
         },
         End::Copied, none, End::Kept},
        {"garbage", true,
         [](const Files& f) {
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
             oldCopy(f);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.workingCopy).constData(), &db), SQLITE_OK);
             // The file stays a well-formed database and passes an integrity check; only looking
             // for the content tables tells that it is unusable.
             ContentFiles::exec(db, "DROP TABLE tbProduto; DROP TABLE tbReceita");
             sqlite3_close(db);
         },
         End::Copied, none, End::Kept},
        {"an empty folder in the copy's place", true, [](const Files& f) { QDir().mkpath(f.workingCopy); },
         End::Copied, none, End::Kept},
        {"a folder with files in the copy's place", false,
         [](const Files& f) { ContentFiles::write(f.workingCopy + QStringLiteral("/inside"), "x"); },
         End::Alert, [](const Files& f) { QDir(f.workingCopy).removeRecursively(); }, End::Copied},
        {"the content tables' names with other columns", true,
         [](const Files& f) {
             QFile::remove(f.workingCopy);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.workingCopy).constData(), &db), SQLITE_OK);
             // Uses the same list of names as ContentFiles::make(), so a check by table name alone
             // would accept this file; only the columns differ.
             for (const std::string& table : pelmora::Query::contentTables())
                 ContentFiles::exec(db, ("CREATE TABLE " + table + " (id INTEGER, nome TEXT)").c_str());
             sqlite3_close(db);
         },
         End::Copied, none, End::Kept},
        {"one column's type changed", true,
         [&](const Files& f) {
             oldCopy(f);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.workingCopy).constData(), &db), SQLITE_OK);
             // Column names and key stay the same, and the table was empty before too, so the
             // declared type of `dc` is the only difference a check can find.
             ContentFiles::exec(
                 db, "DROP TABLE tbReceita; CREATE TABLE tbReceita (cd INTEGER PRIMARY KEY, dc BLOB)");
             sqlite3_close(db);
         },
         End::Copied, none, End::Kept},
        {"a link to another database in the copy's place", true,
         [](const Files& f) {
             // The foreign file is a complete content database itself. Judged by its contents it
             // would pass, and the flag is set, so the expected copy shows that the link was not
             // followed.
             makeForeign(f);
             linkToForeign(f.workingCopy, f);
         },
         End::Copied, none, End::Kept, [](const Files& f) { expectForeignUntouched(f, {f.workingCopy}); }},
        {"a dangling link in the copy's place", false,
         [](const Files& f) {
             // QFile::exists() follows links and reports a dangling one as absent. A copy written
             // through it would create the .nada file, which the check afterwards looks for.
             ASSERT_TRUE(QFile::link(f.workingCopy + QStringLiteral(".nada"), f.workingCopy));
         },
         End::Copied, none, End::Kept,
         [](const Files& f) { EXPECT_FALSE(QFile::exists(f.workingCopy + QStringLiteral(".nada"))); }},
        {"links in the journals' places", true,
         [&](const Files& f) {
             oldCopy(f);
             makeForeign(f);
             // These are the suffixes SQLite adds to a database's path for its rollback journal,
             // write-ahead log and shared-memory file. The copy is sound and stays; the links
             // beside it have to go.
             for (const char* companion : {"-journal", "-wal", "-shm"})
                 linkToForeign(f.workingCopy + QLatin1String(companion), f);
         },
         End::Kept, none, End::Kept,
         [](const Files& f) {
             expectForeignUntouched(f, {f.workingCopy + QStringLiteral("-journal"),
                                        f.workingCopy + QStringLiteral("-wal"),
                                        f.workingCopy + QStringLiteral("-shm")});
         }},
        {"a link in the settings store's place", false,
         [&](const Files& f) {
             oldCopy(f);
             const QString foreignIni = foreignOf(f) + QStringLiteral(".ini");
             // The foreign store already carries the flag. Read through the link, it would make
             // the old copy count as provisioned and be kept; the expected end is Copied.
             setFlag(foreignIni);
             ContentFiles::write(foreignIni + QStringLiteral(".orig"), ContentFiles::readAll(foreignIni));
             ASSERT_TRUE(QFile::link(QFileInfo(foreignIni).absoluteFilePath(), f.settingsFile));
         },
         End::Copied, none, End::Kept,
         [](const Files& f) {
             EXPECT_FALSE(QFileInfo(f.settingsFile).isSymLink());
             const QString foreignIni = foreignOf(f) + QStringLiteral(".ini");
             EXPECT_EQ(ContentFiles::readAll(foreignIni),
                       ContentFiles::readAll(foreignIni + QStringLiteral(".orig")));
         }},
        {"a link in the temporary copy's place", false,
         [](const Files& f) {
             makeForeign(f);
             // The copy is first written under this name, so opening it through the link would
             // overwrite the foreign file. No places are listed below because the loop over the
             // cases checks this name itself: QFile::exists() follows the link to an existing
             // file, so a link left behind would be noticed.
             linkToForeign(ContentProvisioner::temporaryName(f.workingCopy), f);
         },
         End::Copied, none, End::Kept, [](const Files& f) { expectForeignUntouched(f, {}); }},
        // Only the superuser can hand a file to another owner; the copy is then not this user's.
        {"a copy of another owner", true,
         [&](const Files& f) {
             oldCopy(f);
             // For an ordinary user nothing is changed here and the case is a normal start, hence
             // Kept.
             if (root) {
                 ASSERT_EQ(::chown(QFile::encodeName(f.workingCopy).constData(), 65534, 65534), 0);
             }
         },
         root ? End::Copied : End::Kept, none, End::Kept},
        // Read-only for an ordinary user; the superuser may write it all the same.
        {"a read-only copy", true,
         [&](const Files& f) {
             oldCopy(f);
             ASSERT_EQ(::chmod(QFile::encodeName(f.workingCopy).constData(), 0444), 0);
         },
         root ? End::Kept : End::Copied, none, End::Kept},
        {"a read-only settings store", true,
         [](const Files& f) { ASSERT_EQ(::chmod(QFile::encodeName(f.settingsFile).constData(), 0444), 0); },
         End::Copied, none, End::Kept},
        {"a broken shipped file", false,
         [](const Files& f) {
             const QByteArray whole = ContentFiles::readAll(f.shipped);
             ContentFiles::write(f.shipped, whole.left(whole.size() - 4096));
         },
         End::Alert, restoreShipped, End::Copied},
        {"a shipped file with its tables dropped", false,
         [](const Files& f) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(f.shipped).constData(), &db), SQLITE_OK);
             // One missing table is enough: the shipped file must hold the content tables as well
             // as be intact.
             ContentFiles::exec(db, "DROP TABLE tbSituacaoClinica");
             sqlite3_close(db);
         },
         End::Alert, restoreShipped, End::Copied},
        {"no shipped file", false, [](const Files& f) { QFile::remove(f.shipped); }, End::Alert,
         restoreShipped, End::Copied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp start;
        const Files& files = start.files;
        // Set before `before` runs, because the read-only settings case needs the file to exist
        // for its chmod.
        if (c.flag)
            setFlag(files.settingsFile);
        c.before(files);

        // Changes at the first copy and then stays. In a first installation both starts expect
        // "enviada", the second because it keeps what the first copied; in a normal start both
        // expect "antiga".
        QString edition = oldEdition; // of the working copy expected after each start
        for (const auto& [end, label] : {std::pair{c.end, "first start"}, std::pair{c.next, "next start"}}) {
            SCOPED_TRACE(label);
            start.recorder.clear();
            int ready = 0;
            // A new provisioner for each pass, as in a new run of the program: only the files
            // carry over.
            ContentProvisioner provisioner(files);
            const auto state = start.run(provisioner, &ready);
            if (end == End::Alert) {
                EXPECT_EQ(state, ContentProvisioner::State::Failed);
                EXPECT_EQ(ready, 0);
                // A flag set after a failure would make the next start take the content for
                // provisioned.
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
            if (c.verify && label == std::string("first start"))
                c.verify(files);
            if (end == End::Copied) {
                EXPECT_FALSE(QFile::exists(files.workingCopy + QStringLiteral("-journal")));
            }
            // Runs after the second start too, where its effect disappears with the temporary
            // folder.
            c.repair(files);
        }
    }
}

// A copy cut off anywhere, whether the copy notices or not, is never renamed into place or flagged.
TEST(ContentProvisioner, ACopyCutOffAtAnyPointIsNeverTrusted) {
    StartUp probe;
    const qsizetype size = ContentFiles::readAll(probe.files.shipped).size();
    // Keeps the cuts below distinct and in rising order: from 12289 bytes up, size / 2 is at least
    // 6144, above 4096 and below size - 4096.
    ASSERT_GT(size, 3 * 4096);
    const qsizetype cuts[] = {0, 50, 100, 4096, size / 2, size - 4096, size - 1};
    for (const qsizetype cut : cuts) {
        // When noticed, the copy function reports failure; otherwise it claims success, and only a
        // check of the written file can stop the rename.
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
        // Set before the call, so the copy is told to stop from the outset.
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
        // Runs whatever the destroyed provisioner's copy had already posted; a late completion
        // must neither touch the dead object nor set the flag.
        start.scope.loop.runPosted();
        // In the second round the flag was set beforehand, so the start has to clear it before it
        // copies, not merely leave it alone.
        EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
        // What an ended copy may leave: part of the file under its temporary name.
        ContentFiles::write(ContentProvisioner::temporaryName(files.workingCopy),
                            ContentFiles::readAll(files.shipped).left(1000));

        int ready = 0;
        ContentProvisioner next(files);
        EXPECT_EQ(start.run(next, &ready), ContentProvisioner::State::Ready);
        EXPECT_EQ(ready, 1);
        // Equal bytes show that nothing of the 1000-byte leftover got into the result.
        EXPECT_EQ(ContentFiles::readAll(files.workingCopy), ContentFiles::readAll(files.shipped));
        EXPECT_TRUE(ContentProvisioner::readVersionFlag(files.settingsFile));
    }
}

// The engine cannot open a path longer than it allows, although the file system holds it.
TEST(ContentProvisioner, AStoragePathTheEngineCannotOpenEndsInTheAlert) {
    StartUp start;
    QString deep = start.dirs.storage;
    // Each round adds 44 characters, so the path ends between 700 and 743 while every folder name
    // stays short enough for the file system.
    while (deep.size() < 700)
        deep += QStringLiteral("/pasta-de-armazenamento-com-um-nome-comprido");
    ASSERT_TRUE(QDir().mkpath(deep));
    // The shipped file stays where it was, so the long storage path is the only cause of the
    // failure.
    ContentProvisioner::Files files = start.files;
    files.workingCopy = deep + QStringLiteral("/vrk.sqlite");
    files.settingsFile = deep + QStringLiteral("/pelmora-vezozi");

    int ready = 0;
    ContentProvisioner provisioner(files);
    EXPECT_EQ(start.run(provisioner, &ready), ContentProvisioner::State::Failed);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(ContentProvisioner::readVersionFlag(files.settingsFile));
    expectTheAlertOnly(start.recorder);
}

// The gate is handed the completion as a function and decides when it runs. Both ways out, the
// gate's own call and finishPending(), must lead to the same end, and to one call of the callback
// even when both happen.
TEST(ContentProvisioner, ACompletionHeldAtTheGateWritesNothingUntilReleasedOrWanted) {
    for (const bool releasedByGate : {true, false}) {
        SCOPED_TRACE(releasedByGate ? "released by the gate" : "finished because the database is wanted");
        StartUp start;
        int ready = 0;
        std::function<void()> held;
        ContentProvisioner provisioner(start.files);
        provisioner.setCompletionGate(
            [&](std::function<void()> completion) { held = std::move(completion); });
        provisioner.finishPending(); // nothing has completed yet
        ASSERT_EQ(provisioner.start([&] { ++ready; }), ContentProvisioner::State::Copying);
        // `held` is filled once the copy is done and its completion has reached the gate.
        ASSERT_TRUE(start.scope.loop.runPostedUntil([&] { return bool(held); }));

        // The copy is complete on disk, but the flag and the opening wait.
        EXPECT_EQ(ContentFiles::readAll(start.files.workingCopy), ContentFiles::readAll(start.files.shipped));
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

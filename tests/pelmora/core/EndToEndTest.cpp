/*
 * Starts the built pelmora program as a separate process and judges it from outside, by its exit
 * code, its output, the files in its storage directory and the screenshot it writes. The runs use
 * Qt's offscreen platform, so no display is needed, and the tests that pass a storage directory
 * use a temporary one that is also HOME. An empty firstEntry file put there beforehand makes the
 * start that of a registered user. A test builds its environment and arguments, starts the
 * process, waits for its end with a time limit and then reads the exit code and output. One test
 * runs ldd on the built files instead of the program.
 */
#include "platform/FirstFrameWatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Distinct colours over a grid of samples; a blank or single-colour picture has one or two.
int distinctColours(const QImage& image) {
    // The set drops repeated colours, so its size is the count. Sampling every fourth pixel both
    // ways turns 480 by 800 into 120 by 200, or 24000 samples. A null image has no width or height
    // and gives 0.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

} // namespace

TEST(EndToEnd, TheExecutableShowsTheMainMenuOnPhoneAndTablet) {
    struct Case {
        const char* device;
        QSize size;
    };
    // The size is the one the screenshot of that device must measure, in pixels.
    const Case cases[] = {{"phone", QSize(480, 800)}, {"tablet", QSize(1280, 800)}};
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    // Stops here when the program was not built; otherwise the wait below would fail and blame a
    // program that did not end.
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    const QString shots = QStringLiteral(PELMORA_BUILD_DIR "/screenshots");
    // mkpath also succeeds when the folder exists. The pictures stay in the build directory after
    // the run, while the storage goes with its QTemporaryDir.
    QDir().mkpath(shots);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QTemporaryDir storage;
        // A registered user: the marker is present, so the start opens on the menu.
        QFile(QDir(storage.path()).filePath(QStringLiteral("firstEntry"))).open(QIODevice::WriteOnly);
        const QString shot = QStringLiteral("%1/menu-%2.png").arg(shots, QString::fromUtf8(c.device));
        // A picture left by an earlier run would pass the checks below even if this run wrote
        // none.
        QFile::remove(shot);

        QProcess process;
        // Built on the system's environment, so that PATH and library paths still reach the
        // program; just the variables set here differ.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), storage.path());
        process.setProcessEnvironment(env);
        // The trace that --verbose turns on goes to standard error; merging lets the one readAll
        // below return it with the rest.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program,
                      {QStringLiteral("--device"), QString::fromUtf8(c.device), QStringLiteral("--storage"),
                       storage.path(), QStringLiteral("--screenshot"), shot,
                       QStringLiteral("--quit-after-screenshot"), QStringLiteral("--verbose")});
        // It quits once the screenshot is written, however slow the machine.
        ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end by itself";
        // readAll empties the buffer, so the output is kept for the checks and their failure
        // messages.
        const QByteArray output = process.readAll();
        // Checked along with the code, because after a crash the exit code means nothing.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.constData();
        EXPECT_EQ(process.exitCode(), 0) << output.constData();
        EXPECT_TRUE(output.contains("db initialized:")) << output.constData();

        // Loading gives a null image when the file is missing or is not a readable picture, so
        // that is ruled out before size and colours are looked at.
        const QImage image(shot);
        ASSERT_FALSE(image.isNull()) << "no screenshot at " << shot.toStdString();
        EXPECT_EQ(image.size(), c.size);
        // The size alone would accept a picture of the right dimensions with nothing drawn on it.
        EXPECT_GT(distinctColours(image), 50) << "the screenshot looks blank";
        // The marker kept the welcome screen away; the working copy is in the storage directory.
        EXPECT_TRUE(QFile::exists(QDir(storage.path()).filePath(QStringLiteral("vrk.sqlite"))));
    }
}

// Without --verbose the standard error stays empty on a start that goes well; --verbose and Qt's
// logging rules bring the trace back.
TEST(EndToEnd, TheProgramWritesItsTraceOnlyWhenAsked) {
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    // A null rules leaves QT_LOGGING_RULES unset. timings tells whether the "db initialized:" line
    // must appear on standard error.
    struct Case {
        const char* name;
        bool verbose;
        const char* rules;
        bool timings;
    };
    // The third row turns on the info level of one logging category without --verbose, so the line
    // must appear there too. The first row has neither switch and must leave standard error empty.
    const Case cases[] = {
        {"quiet", false, nullptr, false},
        {"verbose", true, nullptr, true},
        {"timings by rule", false, "pelmora.timing.info=true", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir storage;
        QFile(QDir(storage.path()).filePath(QStringLiteral("firstEntry"))).open(QIODevice::WriteOnly);
        const QString runtime = QDir(storage.path()).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // Qt warns on standard error when XDG_RUNTIME_DIR is unset or open to other users. A
        // folder with owner-only rights keeps that warning out of the quiet case, which accepts no
        // output at all.
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), storage.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Rules inherited from the shell that runs the tests could add or hide trace lines in the
        // cases that set none.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (c.rules)
            env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromUtf8(c.rules));
        process.setProcessEnvironment(env);
        // This screenshot goes into the storage directory and vanishes with it; no check looks at
        // the picture.
        QStringList arguments{QStringLiteral("--device"),
                              QStringLiteral("phone"),
                              QStringLiteral("--storage"),
                              storage.path(),
                              QStringLiteral("--screenshot"),
                              QDir(storage.path()).filePath(QStringLiteral("s.png")),
                              QStringLiteral("--quit-after-screenshot")};
        if (c.verbose)
            arguments << QStringLiteral("--verbose");
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        // The channels are not merged here, since the test is about standard error alone.
        const QByteArray err = process.readAllStandardError();
        EXPECT_EQ(err.contains("db initialized:"), c.timings) << err.constData();
        // Compared as strings rather than with isEmpty, so that a failure prints whatever text was
        // written.
        if (!c.verbose && !c.rules) {
            EXPECT_EQ(err.toStdString(), "");
        }
    }
}

TEST(EndToEnd, TheExecutableQuitsOnItsFirstFrameOnAFirstAndALaterStart) {
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    // Declared outside the loop, so the second start finds what the first left behind. No
    // firstEntry file is put in it.
    QTemporaryDir storage;
    // The first start quits while its copy may still run; the second finds the flag set or copies
    // again, and both show a frame.
    for (const char* start : {"first", "later"}) {
        SCOPED_TRACE(start);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), storage.path());
        process.setProcessEnvironment(env);
        process.start(program,
                      {QStringLiteral("--device"), QStringLiteral("phone"), QStringLiteral("--storage"),
                       storage.path(), QStringLiteral("--quit-on-first-frame")});
        ASSERT_TRUE(process.waitForFinished(30000)) << "the program did not quit on its first frame";
        // Standard output is read by itself: a warning merged in from standard error could come
        // first and break the startsWith check.
        const QByteArray output = process.readAllStandardOutput();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(output.startsWith("first-frame-monotonic-ns ")) << output.constData();
    }
}

// Closing the window ends the process within a fraction of a second, on the welcome screen of a
// first start and on the menu of a registered user.
TEST(EndToEnd, ClosingTheWindowEndsTheProcessPromptly) {
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    for (const bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "menu" : "welcome");
        QTemporaryDir storage;
        // Without the marker the program opens on the welcome screen, with it on the menu; the two
        // may have different work to end when the window closes.
        if (registered)
            QFile(QDir(storage.path()).filePath(QStringLiteral("firstEntry"))).open(QIODevice::WriteOnly);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), storage.path());
        process.setProcessEnvironment(env);
        process.start(program,
                      {QStringLiteral("--device"), QStringLiteral("tablet"), QStringLiteral("--storage"),
                       storage.path(), QStringLiteral("--close-after"), QStringLiteral("1500")});
        ASSERT_TRUE(process.waitForFinished(30000)) << "closing the window did not end the program";
        // Read before the output is parsed, so that the checks do not count as closing time. The
        // program's own stamp is subtracted from it, which works because a monotonic clock is
        // shared by the processes of a machine and does not jump when the time of day is set.
        const std::int64_t ended = platform::FirstFrameWatch::monotonicNs();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray output = process.readAllStandardOutput();
        const QByteArray key = "window-closed-monotonic-ns ";
        const qsizetype at = output.indexOf(key);
        // indexOf gives -1 when the line is missing; going on would cut the number out of the
        // wrong place.
        ASSERT_GE(at, 0) << output.constData();
        // Takes the text from the end of the key to the line's end. With a stamp of 5000000000 and
        // an end at 5120000000, the difference is 120000000 ns, which the division by 1e6 turns
        // into 120 ms.
        const QByteArray number = output.mid(at + key.size()).split('\n').first();
        const double ms = static_cast<double>(ended - number.toLongLong()) / 1e6;
        // Printed on success too, so that a slowdown shows in the test log before it reaches the
        // limit.
        std::printf("[ figure ] window close to process end: %.0f ms\n", ms);
        EXPECT_LT(ms, 1000.0) << "the process lingered after its window closed";
    }
}

// A second program on the same storage directory says so and quits; the first runs on untouched.
TEST(EndToEnd, ASecondProgramOnTheSameStorageSaysSoAndQuitsAndTheFirstClearsOldDrafts) {
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    QTemporaryDir storage;
    QFile(QDir(storage.path()).filePath(QStringLiteral("firstEntry"))).open(QIODevice::WriteOnly);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), storage.path());
    // Both programs get the same --storage, as the lock file lies in that directory.
    const QStringList common{QStringLiteral("--device"), QStringLiteral("phone"), QStringLiteral("--storage"),
                             storage.path()};

    // A draft of two days ago: the start-up removes it.
    const QString outbox = QDir(storage.path()).filePath(QStringLiteral("outbox"));
    QDir().mkpath(outbox);
    QFile draft(QDir(outbox).filePath(QStringLiteral("rascunho-antigo.eml")));
    ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
    // setFileTime works on an open file, so the time is set before the close. Nothing is written
    // afterwards that would bring the modification time back to now.
    draft.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    draft.close();

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    // Far longer than the 500 given to the second program, so the first should still be up when
    // the second has come and gone; the test ends it itself further down.
    first.start(program, common + QStringList{QStringLiteral("--quit-after"), QStringLiteral("20000")});
    ASSERT_TRUE(first.waitForStarted(10000));
    const QString lock = QDir(storage.path()).filePath(QStringLiteral("pelmora.lock"));
    const QString copy = QDir(storage.path()).filePath(QStringLiteral("vrk.sqlite"));
    // The second program may start only once the first holds the lock; started sooner, it could
    // take the lock itself and the roles would be swapped. The working copy is awaited as well,
    // because the last check needs it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(lock) && QFile::exists(copy); }, 15000));
    EXPECT_FALSE(draft.exists()) << "drafts older than a day go at start-up";

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    // Its alert stays until dismissed; --quit-after stands in for the user here.
    second.start(program, common + QStringList{QStringLiteral("--quit-after"), QStringLiteral("500")});
    ASSERT_TRUE(second.waitForFinished(15000));
    const QByteArray said = second.readAll();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit) << said.constData();
    EXPECT_EQ(second.exitCode(), 0) << said.constData();
    EXPECT_TRUE(said.contains("already open")) << said.constData();
    EXPECT_FALSE(said.contains("copy files")) << "the second program touched no file";

    EXPECT_EQ(first.state(), QProcess::Running) << "the first program runs on";
    // On Unix this sends SIGTERM. The exit code is not checked, as a process ended by a signal
    // does not count as a normal exit; what matters is that it ends and leaves the working copy in
    // place.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_TRUE(QFile::exists(copy));
}

TEST(EndToEnd, AnOversizedDeviceIsRefusedAsUnknown) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The argument states a size instead of naming a device. It must be turned down like an
    // unknown name, with a message that quotes it as given.
    process.start(QStringLiteral(PELMORA_BUILD_DIR "/pelmora"),
                  {QStringLiteral("--device"), QStringLiteral("99999x99999@160")});
    ASSERT_TRUE(process.waitForFinished(15000));
    // The same code as for a refused registration address, distinct from the 0 of a run that goes
    // well.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAll().contains("Unknown device \"99999x99999@160\""));
}

// The network library is loaded only with the module, when the registration sends: the program
// itself, and every library it loads at start, must not depend on it; the module must.
TEST(EndToEnd, OnlyTheNetworkModuleLoadsTheNetworkLibrary) {
    // ldd follows dependencies of dependencies, so a library pulled in by another one is listed
    // too, but not one loaded later at run time. The checks inside are EXPECT because ASSERT
    // returns nothing and cannot be used in a lambda that returns a value.
    const auto loadedBy = [](const QString& file) {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {file});
        EXPECT_TRUE(ldd.waitForFinished(15000));
        EXPECT_EQ(ldd.exitCode(), 0) << file.toStdString();
        return ldd.readAllStandardOutput();
    };
    const QByteArray program = loadedBy(QStringLiteral(PELMORA_BUILD_DIR "/pelmora"));
    // Shows that ldd really listed the Qt libraries; without this, an empty or odd listing would
    // pass the next check.
    ASSERT_TRUE(program.contains("libQt6Widgets")) << program.constData();
    EXPECT_FALSE(program.contains("libQt6Network")) << program.constData();
    const QByteArray module =
        loadedBy(QStringLiteral(PELMORA_BUILD_DIR "/lib/pelmora/libplatform_network.so"));
    EXPECT_TRUE(module.contains("libQt6Network")) << module.constData();
}

// The registration carries the user's personal data: only a server on this machine may stand in
// for the registration service.
TEST(EndToEnd, TheRegistrationAddressIsRefusedUnlessItIsOnThisMachine) {
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    // The addresses fail for different reasons: the https scheme, another machine's address, a
    // public host name, a path after the port, no scheme, and a host name that merely begins like
    // the loopback address. The last one catches a comparison by prefix.
    for (const char* address :
         {"https://127.0.0.1:8080", "http://192.0.2.7:8080", "http://example.com",
          "http://127.0.0.1:8080/cadastro", "127.0.0.1:8080", "http://127.0.0.1.example.com"}) {
        SCOPED_TRACE(address);
        QTemporaryDir storage;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), storage.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // If an address were accepted, --quit-after would still end the program at 20000, inside
        // the 30000 allowed below, so the failure would show at the exit code and not as a
        // timeout.
        process.start(program, {QStringLiteral("--storage"), storage.path(), QStringLiteral("--quit-after"),
                                QStringLiteral("20000"), QStringLiteral("--registration-address"),
                                QString::fromLatin1(address)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 2) << process.readAll().constData();
    }
}

/*
 * Checks the program's command line at two levels. The parser is called directly with argument
 * lists, and its outcome, option values, help and error texts are compared. Then the built program
 * is started as a separate process, to see that help, version and errors reach the right stream
 * with the right exit code. The parser expects the program's name as the first argument, as in a
 * real argument list.
 */
#include "pelmora/util/CommandLine.h"

#include "pelmora/BuildConfig.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using pelmora::CommandLine;

TEST(CommandLine, ParsesOurOptionsAndQtsOwnAndRefusesTheRest) {
    struct Case {
        QStringList arguments;
        CommandLine::Outcome outcome;
    };
    using O = CommandLine::Outcome;
    // A request for help or the version is its own outcome even after valid options, as with
    // "--device tablet --version". Unknown options, missing values and stray words all end as
    // Error.
    const Case cases[] = {
        {{}, O::Run},
        {{QStringLiteral("--device"), QStringLiteral("phone"), QStringLiteral("--verbose")}, O::Run},
        // QApplication's own options, spelt as it reads them, are left to it.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse")}, O::Run},
        {{QStringLiteral("--help")}, O::Help},
        {{QStringLiteral("-h")}, O::Help},
        {{QStringLiteral("--device"), QStringLiteral("tablet"), QStringLiteral("--version")}, O::Version},
        {{QStringLiteral("-v")}, O::Version},
        {{QStringLiteral("--no-such-option")}, O::Error},
        {{QStringLiteral("--screenshot")}, O::Error}, // its value is missing
        {{QStringLiteral("stray-argument")}, O::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // A new parser for each case, so that nothing set by one argument list carries over to the
        // next.
        CommandLine line;
        EXPECT_EQ(line.parse(QStringList{QStringLiteral("pelmora")} + c.arguments), c.outcome);
    }

    CommandLine line;
    ASSERT_EQ(line.parse({QStringLiteral("pelmora"), QStringLiteral("--storage"), QStringLiteral("/tmp/x"),
                          QStringLiteral("--quit-after-screenshot")}),
              CommandLine::Outcome::Run);
    EXPECT_EQ(line.value(line.storage).toStdString(), "/tmp/x");
    EXPECT_TRUE(line.isSet(line.quitAfterScreenshot));
    // An option not given must read as unset, so the true above is not just a default.
    EXPECT_FALSE(line.isSet(line.verbose));
}

TEST(CommandLine, TheHelpNamesTheProgramAndEveryOptionButQtsOwn) {
    CommandLine line;
    line.parse({QStringLiteral("pelmora"), QStringLiteral("--help")});
    const QString help = line.helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: pelmora [options]"))) << help.toStdString();
    for (const char* option :
         {"--help", "--version", "--verbose", "--screenshot <FILE>", "--quit-after <MS>",
          "--quit-after-screenshot", "--device <DEVICE>", "--storage <DIR>", "--app-dir <DIR>",
          "--quit-on-first-frame", "--close-after <MS>", "--open <NAME>", "--registration-address <URL>"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
    // Qt's own options are accepted by the parser but are kept out of the help text.
    EXPECT_FALSE(help.contains(QStringLiteral("platform")));
    EXPECT_FALSE(help.contains(QStringLiteral("help-all")));

    // The message names the option without its dashes, and the usage follows in the same text, so
    // a caller need print only this one string.
    CommandLine wrong;
    wrong.parse({QStringLiteral("pelmora"), QStringLiteral("--bogus")});
    EXPECT_TRUE(wrong.errorText().startsWith(QStringLiteral("pelmora: Unknown option 'bogus'.")))
        << wrong.errorText().toStdString();
    EXPECT_TRUE(wrong.errorText().contains(QStringLiteral("Usage: pelmora [options]")));
}

// The program answers --help, --version and a wrong option without a display: with the X11 platform
// and no X server, making the application object would abort.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    // The literals are joined at compile time. The program has to be built before this test runs,
    // which the check below reports clearly if it was not.
    const QString program = QStringLiteral(PELMORA_BUILD_DIR "/pelmora");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray stdoutStart;
        QByteArray stderrHas;
    };
    // Help and version go to standard output with exit code 0; a wrong option goes to standard
    // error with 2. An empty string in a row means that stream must stay empty.
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: pelmora [options]", ""},
        {{QStringLiteral("--version")}, 0, QByteArray("pelmora ") + pelmora::BuildConfig::version + "\n", ""},
        {{QStringLiteral("--bogus")}, 2, "", "Usage: pelmora [options]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Overrides a platform such as "offscreen" inherited from the test run, with which the
        // program could start even without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.start(program, c.arguments);
        // False if the program could not be started or is still running after 30 seconds, so a
        // hang ends the test here.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        // Checked along with the code because an exit code means something only if the process
        // ended normally and did not crash.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.constData();
        EXPECT_EQ(process.exitCode(), c.exitCode) << err.constData();
        EXPECT_TRUE(out.startsWith(c.stdoutStart)) << out.constData();
        // Needed on its own, since any output starts with an empty string and the check above
        // would pass whatever was printed. The same goes for contains() on the error stream.
        if (c.stdoutStart.isEmpty()) {
            EXPECT_TRUE(out.isEmpty()) << out.constData();
        }
        EXPECT_TRUE(err.contains(c.stderrHas)) << err.constData();
        if (c.stderrHas.isEmpty()) {
            EXPECT_TRUE(err.isEmpty()) << err.constData();
        }
    }
}

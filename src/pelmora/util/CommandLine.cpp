/*
 * Describes the accepted command line and turns an argument list into one outcome. The constructor
 * registers the option members with a single parser and then adds Qt's own window-system options,
 * hidden from the help. parse() has to run before isSet(), value() or errorText() mean anything,
 * because they read the state it leaves in that parser. The help, version and error texts are
 * returned as strings, so printing and exiting are left to the caller.
 */
#include "pelmora/util/CommandLine.h"

#include "pelmora/BuildConfig.h"

namespace pelmora {

namespace {
// A non-empty value name is what makes QCommandLineOption expect a value; options built without it
// are plain flags.
QCommandLineOption withValue(const QString& name, const QString& description, const QString& valueName) {
    return QCommandLineOption(name, description, valueName);
}

// Options that QApplication reads itself; hidden from the help.
QList<QCommandLineOption> windowSystemOptions() {
    QList<QCommandLineOption> options;
    // These take a value, so the parser must know to consume the next word: in "-platform
    // offscreen", "offscreen" would otherwise count as a positional argument and parse() would
    // return Error.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "style",
                             "stylesheet", "session", "name", "title"})
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE")));
    // These are flags and get no value name; with one, "-reverse --verbose" would swallow
    // "--verbose" as the value.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}
} // namespace

// The options are const members and can only be built in this list. The same objects later serve
// as keys for isSet() and value(), so no option name has to be repeated as a string elsewhere.
CommandLine::CommandLine()
    : help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
           QStringLiteral("Print this help and quit.")),
      version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
              QStringLiteral("Print the version and quit.")),
      verbose(QStringLiteral("verbose"),
              QStringLiteral("Write the diagnostic trace (timings, menu, mail) to the standard error.")),
      screenshot(withValue(QStringLiteral("screenshot"),
                           QStringLiteral("Save a PNG of the window once it has settled."),
                           QStringLiteral("FILE"))),
      quitAfter(withValue(QStringLiteral("quit-after"), QStringLiteral("Quit after this many milliseconds."),
                          QStringLiteral("MS"))),
      quitAfterScreenshot(
          QStringLiteral("quit-after-screenshot"),
          QStringLiteral("Quit as soon as the screenshot is written (exit code 1 when it could not be).")),
      device(withValue(QStringLiteral("device"),
                       QStringLiteral("Emulate a device: phone, tablet or WxH@DPI."),
                       QStringLiteral("DEVICE"))),
      storage(withValue(QStringLiteral("storage"),
                        QStringLiteral("Storage directory (working copy, marker, settings)."),
                        QStringLiteral("DIR"))),
      appDir(withValue(QStringLiteral("app-dir"), QStringLiteral("Application directory that holds assets/."),
                       QStringLiteral("DIR"))),
      quitOnFirstFrame(
          QStringLiteral("quit-on-first-frame"),
          QStringLiteral("Quit once the start-up's first frame is on screen, printing its monotonic time.")),
      closeAfter(
          withValue(QStringLiteral("close-after"),
                    QStringLiteral("Close the window after this many milliseconds, as its close button "
                                   "does, printing the monotonic time of the close."),
                    QStringLiteral("MS"))),
      open(withValue(
          QStringLiteral("open"),
          QStringLiteral("Once started, press the button of that objectName (btnInfo ...), or go on "
                         "to a first-run screen (OptIn, FirstEntry)."),
          QStringLiteral("NAME"))),
      registrationAddress(withValue(
          QStringLiteral("registration-address"),
          QStringLiteral("Send the registration to this address on this machine (http://127.0.0.1:PORT)."),
          QStringLiteral("URL"))) {
    // "-platform offscreen" as QApplication spells it; our own options take two dashes.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(
        QStringLiteral("Pelmora: enteral-nutrition calculator and screening questionnaires."));
    // An option member has to be listed here as well as declared: one that is not added is refused
    // by parse() as unknown. The order here is the order in the help.
    for (const QCommandLineOption* option :
         {&help, &version, &verbose, &screenshot, &quitAfter, &quitAfterScreenshot, &device, &storage,
          &appDir, &quitOnFirstFrame, &closeAfter, &open, &registrationAddress})
        parser_.addOption(*option);
    // Added last, so a name already taken by one of the program's own options stays with that
    // option; addOption() refuses a duplicate.
    for (const QCommandLineOption& option : windowSystemOptions())
        parser_.addOption(option);
}

// The order of the checks decides mixed command lines. An unknown option or missing value wins
// over everything, so "--help --bogus" is an Error, while "--version --help" gives Help and
// "--help stray" still gives Help.
CommandLine::Outcome CommandLine::parse(const QStringList& arguments) {
    if (!parser_.parse(arguments))
        return Outcome::Error;
    if (parser_.isSet(help))
        return Outcome::Help;
    if (parser_.isSet(version))
        return Outcome::Version;
    // The parser accepts stray words without complaint, so they are refused here; errorText() has
    // to supply the message for this case itself.
    if (!parser_.positionalArguments().isEmpty())
        return Outcome::Error;
    return Outcome::Run;
}

QString CommandLine::helpText() const {
    // The parser names the program after the application object, which does not exist yet.
    const QString text = parser_.helpText();
    // The parser's first line is swapped for a fixed usage line. The cut starts at the first
    // newline and keeps it, so the description and option list follow unchanged.
    return QStringLiteral("Usage: pelmora [options]") + text.mid(text.indexOf(QLatin1Char('\n')));
}

QString CommandLine::versionText() {
    return QStringLiteral("pelmora ") + QString::fromUtf8(BuildConfig::version) + QLatin1Char('\n');
}

QString CommandLine::errorText() const {
    QString error = parser_.errorText();
    // An empty parser error means the refusal came from a positional argument. Only the first is
    // named: "pelmora foo bar" reports 'foo'.
    if (error.isEmpty() && !parser_.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().constFirst());
    return QStringLiteral("pelmora: ") + error + QStringLiteral("\n\n") + helpText();
}

} // namespace pelmora

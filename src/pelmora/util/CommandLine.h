#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace pelmora {

// The program's options. Parsed before any application object exists, so that --help, --version
// and a mistyped option are answered without a display.
class CommandLine {
public:
    enum class Outcome { Run, Help, Version, Error };

    CommandLine();

    // Parses the full argument list (program name first). Qt's own window-system options
    // (-platform, -display ...) are accepted and left for the application object.
    Outcome parse(const QStringList& arguments);

    // The text for --help, --version and a refused command line (the error, then the usage).
    QString helpText() const;
    static QString versionText();
    QString errorText() const;

    bool isSet(const QCommandLineOption& option) const { return parser_.isSet(option); }
    QString value(const QCommandLineOption& option) const { return parser_.value(option); }

    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption verbose;
    const QCommandLineOption screenshot;
    const QCommandLineOption quitAfter;
    const QCommandLineOption quitAfterScreenshot;
    const QCommandLineOption device;
    const QCommandLineOption storage;
    const QCommandLineOption appDir;
    const QCommandLineOption quitOnFirstFrame;
    const QCommandLineOption closeAfter;
    const QCommandLineOption open;
    const QCommandLineOption registrationAddress;

private:
    QCommandLineParser parser_;
};

} // namespace pelmora

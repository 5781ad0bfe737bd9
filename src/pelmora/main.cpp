#include "platform/QtRunLoop.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Vezozi"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Save a PNG of the window once it has settled."),
                                              QStringLiteral("FILE"));
    const QCommandLineOption quitAfterOption(QStringLiteral("quit-after"),
                                             QStringLiteral("Quit after this many milliseconds."),
                                             QStringLiteral("MS"));
    parser.addOption(screenshotOption);
    parser.addOption(quitAfterOption);
    parser.process(app);

    platform::QtRunLoop runLoop;
    trelix::RunLoop::setCurrent(&runLoop);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pelmora"));
    window.resize(480, 800);
    window.show();

    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        // Give layout and the first paints a moment to settle before grabbing.
        QTimer::singleShot(800, &window, [&window, file] {
            if (!window.grab().save(file, "PNG"))
                std::fprintf(stderr, "Could not write the screenshot %s\n", qPrintable(file));
        });
    }
    if (parser.isSet(quitAfterOption)) {
        bool ok = false;
        const int ms = parser.value(quitAfterOption).toInt(&ok);
        if (ok && ms >= 0)
            QTimer::singleShot(ms, &app, &QApplication::quit);
    }
    const int rc = QApplication::exec();
    trelix::RunLoop::setCurrent(nullptr);
    return rc;
}

// The start-up benchmark's baseline: a Qt Widgets program that shows one empty window of the given
// size and quits from its first frame, reporting that frame's time the way the application does.

#include "platform/FirstFrameWatch.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QSize size(480, 800);
    const QStringList args = QApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--size"));
    if (at >= 0 && at + 1 < args.size()) {
        const QStringList parts = args.at(at + 1).split(QLatin1Char('x'));
        if (parts.size() == 2)
            size = QSize(parts.at(0).toInt(), parts.at(1).toInt());
    }
    QWidget window;
    window.resize(size);
    platform::FirstFrameWatch watch(&window, [](std::int64_t ns) {
        std::printf("first-frame-monotonic-ns %lld\npeak-resident-kib %lld\n", static_cast<long long>(ns),
                    static_cast<long long>(platform::FirstFrameWatch::peakResidentKiB()));
        std::fflush(stdout);
        QApplication::quit();
    });
    watch.arm();
    window.show();
    return QApplication::exec();
}

/*
 * Prepares and starts the application inside the benchmark's own process. isolateHome comes before
 * the QApplication, and useRegisteredUserStorage before startApplication, which builds the
 * application and waits for its stage through runUntil.
 */
#include "support/ShellHarness.h"

#include "pelmora/Pelmora.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/MobileUtil.h"
#include "platform/FirstFrameWatch.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>

namespace bench {

// Time the thread spends asleep or waiting is not counted here, while wallMs includes it.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMs() {
    return static_cast<double>(platform::FirstFrameWatch::monotonicNs()) / 1e6;
}

bool runUntil(const std::function<bool()>& done, int limitMs) {
    // A condition that already holds returns here without any event being handled.
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    QTimer check;
    // The default coarse timer may drift from its interval; a precise one keeps the checks close
    // to 4 ms apart, which bounds how late an idle loop notices the condition.
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // Tested before the limit, so a condition met by the last check still counts as success.
        if (done()) {
            loop.quit();
        } else if (clock.elapsed() > limitMs) {
            ok = false;
            loop.quit();
        }
    });
    check.start(4);
    loop.exec();
    return ok;
}

void isolateHome(const QTemporaryDir& root) {
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, root.filePath(QString::fromLatin1(var)).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void useRegisteredUserStorage(const QTemporaryDir& root) {
    pelmora::AppPaths::setAppDir(QStringLiteral(PELMORA_BUILD_DIR));
    const QString storage = root.filePath(QStringLiteral("storage"));
    // QFile::copy makes no folders, so the storage folder has to exist before the database is
    // copied into it.
    QDir().mkpath(storage);
    pelmora::AppPaths::setStorageDir(storage);
    QFile::copy(pelmora::Pelmora::shippedDatabasePath(), pelmora::Pelmora::workingCopyPath());
    QFile settings(pelmora::Pelmora::settingsPath());
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[General]\nisVersion13=true\n");
    settings.close();
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving it empty.
    QFile(pelmora::Pelmora::markerPath()).open(QIODevice::WriteOnly);
}

void emulateDevice(pelmora::Pelmora& app, const QByteArray& device) {
    const bool phone = device == "phone";
    app.stage()->setEmulatedScreen(phone ? QSize(480, 800) : QSize(1280, 800), phone ? 240.0 : 160.0);
}

std::unique_ptr<pelmora::Pelmora> startApplication(const QByteArray& device) {
    pelmora::MobileUtil::instance().resetForTests();
    auto app = std::make_unique<pelmora::Pelmora>();
    // Set before start(), so that start-up already runs with the device's screen size and density.
    emulateDevice(*app, device);
    app->start();
    if (!runUntil([&] { return pelmora::Pelmora::instance == app.get() && app->stage()->hasBeenShown(); }))
        return nullptr;
    // This condition is never true, so the call simply handles events for about 300 ms; its false
    // result is expected and ignored.
    runUntil([] { return false; }, 300);
    return app;
}

} // namespace bench

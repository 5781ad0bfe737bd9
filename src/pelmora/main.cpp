#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/EmulatedDevice.h"
#include "pelmora/util/InstanceLock.h"
#include "pelmora/util/TimerUtil.h"
#include "pelmora/util/TraceRouting.h"
#include "pelmora/views/FirstEntry.h"
#include "pelmora/views/OptIn.h"
#include "pelmora/views/firstEntry/FirstEntryScreen.h"
#include "pelmora/views/popups/Alert.h"
#include "platform/FirstFrameWatch.h"
#include "platform/QtRunLoop.h"
#include "platform/ScreenNavigator.h"
#include "platform/Stage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cstdio>

namespace {
// Time for the first slide and paints to finish before a screenshot.
constexpr int settleMs = 1200;
} // namespace

int main(int argc, char* argv[]) {
    pelmora::TimerUtil::start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Vezozi"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vezozi.Pelmora"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Save a PNG of the window once it has settled."),
                                              QStringLiteral("FILE"));
    const QCommandLineOption quitAfterOption(QStringLiteral("quit-after"),
                                             QStringLiteral("Quit after this many milliseconds."),
                                             QStringLiteral("MS"));
    const QCommandLineOption quitAfterShotOption(
        QStringLiteral("quit-after-screenshot"),
        QStringLiteral("Quit as soon as the screenshot is written (exit code 1 when it could not be)."));
    const QCommandLineOption deviceOption(QStringLiteral("device"),
                                          QStringLiteral("Emulate a device: phone, tablet or WxH@DPI."),
                                          QStringLiteral("DEVICE"));
    const QCommandLineOption storageOption(
        QStringLiteral("storage"), QStringLiteral("Storage directory (working copy, marker, settings)."),
        QStringLiteral("DIR"));
    const QCommandLineOption appDirOption(QStringLiteral("app-dir"),
                                          QStringLiteral("Application directory that holds assets/."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption firstFrameOption(
        QStringLiteral("quit-on-first-frame"),
        QStringLiteral("Quit once the start-up's first frame is on screen, printing its monotonic time."));
    const QCommandLineOption closeAfterOption(
        QStringLiteral("close-after"),
        QStringLiteral(
            "Close the window after this many milliseconds, as its close button does, printing the "
            "monotonic time of the close."),
        QStringLiteral("MS"));
    const QCommandLineOption openOption(
        QStringLiteral("open"),
        QStringLiteral("Once started, press the button of that objectName (btnInfo ...), or go on to a "
                       "first-run screen (OptIn, FirstEntry)."),
        QStringLiteral("NAME"));
    const QCommandLineOption registrationOption(
        QStringLiteral("registration-address"),
        QStringLiteral("Send the registration to this address on this machine (http://127.0.0.1:PORT)."),
        QStringLiteral("URL"));
    for (const auto* option :
         {&screenshotOption, &quitAfterOption, &quitAfterShotOption, &deviceOption, &storageOption,
          &appDirOption, &firstFrameOption, &closeAfterOption, &openOption, &registrationOption})
        parser.addOption(*option);
    parser.process(app);

    std::optional<pelmora::EmulatedDevice> device;
    if (parser.isSet(deviceOption)) {
        device = pelmora::EmulatedDevice::parse(parser.value(deviceOption));
        if (!device) {
            std::fprintf(stderr, "Unknown device \"%s\": use phone, tablet or WxH@DPI\n",
                         qPrintable(parser.value(deviceOption)));
            return 2;
        }
    }
    if (parser.isSet(registrationOption)) {
        // Only a server on this machine: the registration carries the user's personal data.
        const QUrl address(parser.value(registrationOption), QUrl::StrictMode);
        const QString host = address.host();
        if (address.scheme() != QLatin1String("http") ||
            (!address.path().isEmpty() && address.path() != QLatin1String("/")) ||
            (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost") &&
             host != QLatin1String("::1"))) {
            std::fprintf(stderr, "The registration address must be http://127.0.0.1:PORT on this machine\n");
            return 2;
        }
        pelmora::FirstEntry::setBaseAddressOverride(address.toString());
    }
    if (parser.isSet(storageOption))
        pelmora::AppPaths::setStorageDir(QDir(parser.value(storageOption)).absolutePath());
    if (parser.isSet(appDirOption))
        pelmora::AppPaths::setAppDir(QDir(parser.value(appDirOption)).absolutePath());

    platform::QtRunLoop runLoop;
    trelix::RunLoop::setCurrent(&runLoop);
    pelmora::TraceRouting::install();

    int quitAfterMs = -1;
    if (parser.isSet(quitAfterOption)) {
        bool ok = false;
        const int ms = parser.value(quitAfterOption).toInt(&ok);
        if (ok && ms >= 0)
            quitAfterMs = ms;
    }

    // One program per storage directory: a second one would delete the first one's copy in progress.
    pelmora::InstanceLock instanceLock(pelmora::AppPaths::storageDir());
    const auto lock = instanceLock.acquire();
    if (lock == pelmora::InstanceLock::Result::HeldByAnother) {
        std::fprintf(stderr, "Pelmora is already open on this storage directory\n");
        // The alert is this program's only window: dismissing it ends the program.
        pelmora::Alert::show(pelmora::InstanceLock::refusalTitle(), pelmora::InstanceLock::refusalMessage());
        if (quitAfterMs >= 0)
            QTimer::singleShot(quitAfterMs, &app, &QApplication::quit);
        const int refusedRc = QApplication::exec();
        pelmora::TraceRouting::uninstall();
        trelix::RunLoop::setCurrent(nullptr);
        return refusedRc;
    }
    if (lock == pelmora::InstanceLock::Result::Unavailable)
        std::fprintf(stderr, "The storage directory cannot be locked; going on without the lock\n");
    pelmora::DesktopNotificationBackend::removeOldDrafts();

    int rc = 0;
    {
        pelmora::Pelmora pelmora;
        platform::Stage* stage = pelmora.stage();
        if (device) {
            stage->setEmulatedScreen(device->pixels, device->dpi);
        } else {
            // The real screen is measured; the window starts at a tablet-like size that fits it.
            QSize size(1024, 768);
            if (QScreen* screen = QGuiApplication::primaryScreen())
                size = size.boundedTo(screen->availableSize());
            stage->resize(size);
        }

        if (parser.isSet(openOption)) {
            const QString name = parser.value(openOption);
            QObject::connect(&pelmora, &pelmora::Pelmora::started, stage, [stage, name] {
                platform::ScreenNavigator* nav = pelmora::Pelmora::NAV;
                if (name == QStringLiteral("OptIn") && nav)
                    nav->replaceScreen(new pelmora::OptIn(), new pelmora::NoTransition(nav));
                else if (name == QStringLiteral("FirstEntry") && nav)
                    nav->replaceScreen(new pelmora::FirstEntryScreen(), new pelmora::NoTransition(nav));
                else if (auto* button = stage->findChild<QAbstractButton*>(name))
                    button->click();
                else
                    std::fprintf(stderr, "Nothing to open by the name %s\n", qPrintable(name));
            });
        }

        if (parser.isSet(screenshotOption)) {
            const QString file = parser.value(screenshotOption);
            const bool quitAfterShot = parser.isSet(quitAfterShotOption);
            QObject::connect(&pelmora, &pelmora::Pelmora::started, stage, [stage, file, quitAfterShot] {
                QTimer::singleShot(settleMs, stage, [stage, file, quitAfterShot] {
                    QDir().mkpath(QFileInfo(file).absolutePath());
                    const bool saved = stage->grab().save(file, "PNG");
                    if (!saved)
                        std::fprintf(stderr, "Could not write the screenshot %s\n", qPrintable(file));
                    if (quitAfterShot)
                        QApplication::exit(saved ? 0 : 1);
                });
            });
        }
        if (quitAfterMs >= 0)
            QTimer::singleShot(quitAfterMs, &app, &QApplication::quit);

        if (parser.isSet(closeAfterOption)) {
            bool ok = false;
            const int ms = parser.value(closeAfterOption).toInt(&ok);
            if (ok && ms >= 0)
                QTimer::singleShot(ms, stage, [stage] {
                    std::printf("window-closed-monotonic-ns %lld\n",
                                static_cast<long long>(platform::FirstFrameWatch::monotonicNs()));
                    std::fflush(stdout);
                    stage->close();
                });
        }

        if (parser.isSet(firstFrameOption)) {
            // The frame that shows what the start-up settled on: the first one painted after the
            // application-complete stage.
            auto* watch = new platform::FirstFrameWatch(
                stage,
                [](std::int64_t ns) {
                    std::printf("first-frame-monotonic-ns %lld\npeak-resident-kib %lld\n",
                                static_cast<long long>(ns),
                                static_cast<long long>(platform::FirstFrameWatch::peakResidentKiB()));
                    std::fflush(stdout);
                    QApplication::quit();
                },
                &pelmora);
            QObject::connect(&pelmora, &pelmora::Pelmora::started, watch, &platform::FirstFrameWatch::arm);
        }

        pelmora.start();
        rc = QApplication::exec();
    }
    pelmora::TraceRouting::uninstall();
    trelix::RunLoop::setCurrent(nullptr);
    return rc;
}

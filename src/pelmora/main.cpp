/*
 * Starts the program: reads the command line, sets up the application object, paths and run loop,
 * takes the storage directory's lock, then builds the main object and runs the event loop. Options
 * that act on the running program are not carried out on the spot; they become timers or slots on
 * the main object's started signal, connected before start() is called. Exit code 2 stands for a
 * refused option, and otherwise the event loop's result is returned. The order matters throughout,
 * since paths must be known before the lock and the lock settled before old drafts are removed.
 */
#include "pelmora/BuildConfig.h"
#include "pelmora/DesktopNotificationBackend.h"
#include "pelmora/Pelmora.h"
#include "pelmora/control/NoTransition.h"
#include "pelmora/util/AppIcon.h"
#include "pelmora/util/AppPaths.h"
#include "pelmora/util/CommandLine.h"
#include "pelmora/util/EmulatedDevice.h"
#include "pelmora/util/InstanceLock.h"
#include "pelmora/util/QtTranslations.h"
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
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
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
    // Read before QApplication exists: --help, --version and a refused option need no display.
    pelmora::CommandLine parser;
    {
        QStringList arguments;
        // Copied before QApplication is constructed, because that removes the options Qt itself
        // understands from argv.
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        switch (parser.parse(arguments)) {
        case pelmora::CommandLine::Outcome::Help:
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        case pelmora::CommandLine::Outcome::Version:
            std::fputs(qPrintable(pelmora::CommandLine::versionText()), stdout);
            return 0;
        case pelmora::CommandLine::Outcome::Error:
            std::fputs(qPrintable(parser.errorText()), stderr);
            // Same code as the later refusals of a device or registration address, so a calling
            // script can tell a bad option from a failed run.
            return 2;
        case pelmora::CommandLine::Outcome::Run:
            break;
        }
    }
    // The diagnostic trace (timings, menu, mail) only when asked; warnings stay. QT_LOGGING_RULES
    // is applied after these rules, so it still turns any category on.
    if (!parser.isSet(parser.verbose))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationName(QStringLiteral("Vezozi"));
    QApplication::setApplicationVersion(QString::fromUtf8(pelmora::BuildConfig::version));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vezozi.Pelmora"));
    pelmora::QtTranslations::install(app);

    std::optional<pelmora::EmulatedDevice> device;
    if (parser.isSet(parser.device)) {
        device = pelmora::EmulatedDevice::parse(parser.value(parser.device));
        if (!device) {
            std::fprintf(stderr, "Unknown device \"%s\": use phone, tablet or WxH@DPI\n",
                         qPrintable(parser.value(parser.device)));
            return 2;
        }
    }
    if (parser.isSet(parser.registrationAddress)) {
        // Only a server on this machine: the registration carries the user's personal data.
        const QUrl address(parser.value(parser.registrationAddress), QUrl::StrictMode);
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
    // Made absolute here, so a relative directory is tied to the working directory at start-up and
    // stays the same if that changes later.
    if (parser.isSet(parser.storage))
        pelmora::AppPaths::setStorageDir(QDir(parser.value(parser.storage)).absolutePath());
    if (parser.isSet(parser.appDir))
        pelmora::AppPaths::setAppDir(QDir(parser.value(parser.appDir)).absolutePath());

    platform::QtRunLoop runLoop;
    // The layer gets a pointer to a local object, so both ways out from here set it back to
    // nullptr before runLoop is destroyed.
    trelix::RunLoop::setCurrent(&runLoop);
    pelmora::TraceRouting::install();

    // -1 means no timed quit. A value that is not a number or is below zero leaves it so, while 0
    // is valid and quits as soon as the event loop runs.
    int quitAfterMs = -1;
    if (parser.isSet(parser.quitAfter)) {
        bool ok = false;
        const int ms = parser.value(parser.quitAfter).toInt(&ok);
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
        // The timed quit works here too, so an unattended run does not wait for someone to dismiss
        // the alert.
        if (quitAfterMs >= 0)
            QTimer::singleShot(quitAfterMs, &app, &QApplication::quit);
        const int refusedRc = QApplication::exec();
        pelmora::TraceRouting::uninstall();
        trelix::RunLoop::setCurrent(nullptr);
        return refusedRc;
    }
    if (lock == pelmora::InstanceLock::Result::Unavailable)
        std::fprintf(stderr, "The storage directory cannot be locked; going on without the lock\n");
    // Comes after the refusal above has returned, so a second program turned away by the lock
    // never touches the drafts.
    pelmora::DesktopNotificationBackend::removeOldDrafts();

    int rc = 0;
    {
        // The inner block destroys this object and its window while the application, the run loop
        // and the trace routing are still in place.
        pelmora::Pelmora pelmora;
        platform::Stage* stage = pelmora.stage();
        if (device) {
            stage->setEmulatedScreen(device->pixels, device->dpi);
        } else {
            // The real screen is measured; the window starts at a tablet-like size that fits it, and
            // goes no smaller than every screen needs.
            QSize size(1024, 768);
            // First cut to the free screen area, then raised to the minimum below, so the minimum
            // wins on a small screen: with 800x600 free, 1024x768 becomes 800x600, and a side
            // still under the minimum grows back to it. Without a primary screen the cut is
            // skipped.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                size = size.boundedTo(screen->availableSize());
            stage->setMinimumSize(pelmora::Pelmora::minimumWindowSize);
            stage->resize(size.expandedTo(pelmora::Pelmora::minimumWindowSize));
        }

        if (parser.isSet(parser.open)) {
            const QString name = parser.value(parser.open);
            // With the stage as context the slot is dropped once the stage is gone. Slots run in
            // the order they were connected, so the named screen is opened before the screenshot's
            // waiting time starts.
            QObject::connect(&pelmora, &pelmora::Pelmora::started, stage, [stage, name] {
                // Read when the signal arrives, not when the slot is connected. Two names stand
                // for screens set directly; any other is looked up as the object name of a button
                // below the stage, which is clicked as a user would.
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

        if (parser.isSet(parser.screenshot)) {
            const QString file = parser.value(parser.screenshot);
            const bool quitAfterShot = parser.isSet(parser.quitAfterScreenshot);
            QObject::connect(&pelmora, &pelmora::Pelmora::started, stage, [stage, file, quitAfterShot] {
                QTimer::singleShot(settleMs, stage, [stage, file, quitAfterShot] {
                    // Creates the target folder first, since saving an image does not make missing
                    // directories.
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

        if (parser.isSet(parser.closeAfter)) {
            bool ok = false;
            const int ms = parser.value(parser.closeAfter).toInt(&ok);
            if (ok && ms >= 0)
                QTimer::singleShot(ms, stage, [stage] {
                    // The time is taken and flushed before close(), so it marks the moment closing
                    // begins and reaches a reader on a pipe even though stdout is buffered there.
                    std::printf("window-closed-monotonic-ns %lld\n",
                                static_cast<long long>(platform::FirstFrameWatch::monotonicNs()));
                    std::fflush(stdout);
                    stage->close();
                });
        }

        if (parser.isSet(parser.quitOnFirstFrame)) {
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
            // The watch is armed only by the started signal, so frames painted earlier in start-up
            // do not count as the first.
            QObject::connect(&pelmora, &pelmora::Pelmora::started, watch, &platform::FirstFrameWatch::arm);
        }

        // Called after the connections above, so a started signal sent from within start() is not
        // missed.
        pelmora.start();
        // The window manager's icon is drawn once the first frame is on screen, off its way.
        stage->afterFirstFrame([stage] { stage->setWindowIcon(pelmora::AppIcon::make()); });
        rc = QApplication::exec();
    }
    // From here on the main object is gone, and the hooks are taken down in the reverse of the
    // order they were set up.
    pelmora::TraceRouting::uninstall();
    trelix::RunLoop::setCurrent(nullptr);
    return rc;
}

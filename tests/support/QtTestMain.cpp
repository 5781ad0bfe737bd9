// Test main for everything that needs Qt: an offscreen QApplication, settings and storage under a
// temporary HOME, no mail program of the machine, and the Qt run loop installed as the current one.
#include "pelmora/util/MailComposerLauncher.h"
#include "platform/QtRunLoop.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QTemporaryDir home;
    if (home.isValid()) {
        const QByteArray path = home.path().toUtf8();
        qputenv("HOME", path);
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
        qputenv("XDG_RUNTIME_DIR", path + "/run");
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    // No test starts a mail program of the machine; tests that want one bring a fake.
    pelmora::MailComposerLauncher::setSearchPlaces({}, {});
    platform::QtRunLoop runLoop;
    trelix::RunLoop::setCurrent(&runLoop);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    trelix::RunLoop::setCurrent(nullptr);
    return rc;
}

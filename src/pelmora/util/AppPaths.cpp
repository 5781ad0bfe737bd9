#include "pelmora/util/AppPaths.h"

#include "pelmora/BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {

namespace {
QString& storageOverride() {
    static QString dir;
    return dir;
}
QString& appOverride() {
    static QString dir;
    return dir;
}

QString defaultAppDir() {
    // Next to the build tree's assets/ when running from the build, else the installed share/pelmora.
    const QFileInfo built(QString::fromUtf8(BuildConfig::buildAssetsDir));
    if (built.isDir())
        return built.absolutePath();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/pelmora"));
}
} // namespace

QString AppPaths::storageDir() {
    QString dir = storageOverride();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

void AppPaths::setStorageDir(const QString& dir) {
    storageOverride() = dir;
}

QString AppPaths::appDir() {
    const QString dir = appOverride();
    return QDir::cleanPath(QDir(dir.isEmpty() ? defaultAppDir() : dir).absolutePath());
}

void AppPaths::setAppDir(const QString& dir) {
    appOverride() = dir;
}

QString AppPaths::storageFile(const QString& name) {
    return QDir::toNativeSeparators(QDir(storageDir()).absoluteFilePath(name));
}

QString AppPaths::appFile(const QString& relative) {
    return QDir(appDir()).absoluteFilePath(relative);
}

} // namespace pelmora

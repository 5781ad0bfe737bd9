/*
 * Resolves the folders the program reads from and writes to. The storage and application
 * directories each have a process-wide override; while it is empty, storage falls back to Qt's
 * application-data location and the application directory to a search that starts at the
 * executable's folder. Paths are worked out anew on each call, so a changed override affects later
 * results only.
 */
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

} // namespace

QString AppPaths::appDirFor(const QString& executableDir) {
    // An installed program (bin/ beside share/pelmora) reads its own copy wherever it was moved,
    // even while the build tree it came from still exists.
    const QString installed =
        QDir::cleanPath(QDir(executableDir).absoluteFilePath(QStringLiteral("../share/pelmora")));
    if (QFileInfo(QDir(installed).absoluteFilePath(QStringLiteral("assets"))).isDir())
        return installed;
    const QFileInfo built(QString::fromUtf8(BuildConfig::buildAssetsDir));
    // absolutePath() leaves out the last component, so this is the folder that contains the assets
    // directory, not that directory itself.
    if (built.isDir())
        return built.absolutePath();
    // With neither place present the installed path is still returned, so the result may name a
    // folder that does not exist.
    return installed;
}

QStringList AppPaths::moduleFolders() {
    const QString installed = QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../") + QString::fromUtf8(BuildConfig::moduleDir)));
    return {installed, QString::fromUtf8(BuildConfig::buildModuleDir)};
}

QString AppPaths::storageDir() {
    QString dir = storageOverride();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates missing parents too and accepts a folder that is already there.
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

void AppPaths::setStorageDir(const QString& dir) {
    storageOverride() = dir;
}

QString AppPaths::appDir() {
    const QString dir = appOverride();
    return QDir::cleanPath(
        QDir(dir.isEmpty() ? appDirFor(QCoreApplication::applicationDirPath()) : dir).absolutePath());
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

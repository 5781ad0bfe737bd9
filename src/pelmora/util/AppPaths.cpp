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

QString AppPaths::buildTreeFor(const QString& executableDir) {
    // The build tree's programs sit in its top folder or below it (tests/); the top holds CMake's
    // cache. Found from the executable's place, so that no build folder is written into the program.
    QDir dir(QDir::cleanPath(QDir(executableDir).absolutePath()));
    for (;;) {
        if (QFileInfo(dir.absoluteFilePath(QStringLiteral("CMakeCache.txt"))).isFile())
            return dir.absolutePath();
        if (!dir.cdUp())
            return {};
    }
}

QString AppPaths::appDirFor(const QString& executableDir) {
    // An installed program (bin/ beside share/pelmora) reads its own copy wherever it was moved,
    // even while the build tree it came from still exists.
    const QString installed =
        QDir::cleanPath(QDir(executableDir).absoluteFilePath(QStringLiteral("../share/pelmora")));
    if (QFileInfo(QDir(installed).absoluteFilePath(QStringLiteral("assets"))).isDir())
        return installed;
    const QString tree = buildTreeFor(executableDir);
    if (!tree.isEmpty() &&
        QFileInfo(QDir(tree).absoluteFilePath(QString::fromUtf8(BuildConfig::buildAssetsDir))).isDir())
        return tree;
    return installed;
}

QStringList AppPaths::moduleFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::cleanPath(
        QDir(exeDir).absoluteFilePath(QStringLiteral("../") + QString::fromUtf8(BuildConfig::moduleDir)))};
    const QString tree = buildTreeFor(exeDir);
    if (!tree.isEmpty())
        folders.append(QDir(tree).absoluteFilePath(QString::fromUtf8(BuildConfig::buildModuleDir)));
    return folders;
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

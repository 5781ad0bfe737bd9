#pragma once

#include <QString>
#include <QStringList>

namespace pelmora {

// Where the program reads its shipped files (the application directory, holding assets/) and where
// it writes (the storage directory).
class AppPaths {
public:
    AppPaths() = delete;

    // The writable storage directory; the platform's application-data location unless overridden.
    static QString storageDir();
    static void setStorageDir(const QString& dir);

    // The read-only application directory; the build tree's or the installed one unless overridden.
    static QString appDir();
    static void setAppDir(const QString& dir);
    // The default application directory of a program in executableDir: ../share/pelmora when that
    // holds assets/ (an installed program), else the build tree's that holds the program.
    static QString appDirFor(const QString& executableDir);
    // The top of the build tree that holds executableDir (the nearest folder upwards with CMake's
    // cache), or empty for a program outside any build tree.
    static QString buildTreeFor(const QString& executableDir);

    // Folders to load run-time modules from, in order: the installed program's (../lib/<arch>/pelmora beside
    // its bin/), then the build tree's (when the program is in one). Both follow from the
    // executable's place, never from input.
    static QStringList moduleFolders();

    // Full native path of a file in the storage directory.
    static QString storageFile(const QString& name);
    // Full path of a shipped file, given relative to the application directory ("assets/...").
    static QString appFile(const QString& relative);
};

} // namespace pelmora

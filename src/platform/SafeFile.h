#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the program's files so that a symbolic link found in a file's place is never written
// through, a write that fails halfway (a full disk) leaves no part of the file behind, and every
// file made is readable and writable by its owner alone.
class SafeFile {
public:
    // Whether the data is flushed to disk before the file takes its name: worth it for files that
    // stand for a state (a marker, a draft), not for pages written again at every showing.
    enum class Sync { Durable, None };

    SafeFile() = delete;

    // Writes bytes under a temporary name beside path and renames the file over path: whatever
    // stood there (a link, a file of another owner or mode) is replaced, never written through. On
    // failure path is as it was and the temporary file is gone.
    static bool replace(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                        Sync sync = Sync::Durable);
    // Creates path as a new file holding bytes. An existing entry there, a link included, is refused
    // and left alone (existed is then set). On failure the new file is removed.
    static bool create(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                       bool* existed = nullptr);
    // Opens path for writing as a new file; an entry already there, even a dangling link, is refused.
    // Returns the descriptor (close-on-exec), or -1 with errno set.
    static int openNew(const QString& path);

    // Whether path itself is a symbolic link; the link is not followed.
    static bool isLink(const QString& path);
    // Removes path when it is a symbolic link (the link only, never what it points to); true when no
    // link stands there afterwards.
    static bool removeLink(const QString& path);
    // A regular file (no link) that this user owns and may read and write.
    static bool isOwnWritableFile(const QString& path);
    // Makes way for a file the program rewrites whole: a link, or a file this user cannot write
    // (another owner, a read-only mode), is removed. True when path is free or writable afterwards.
    static bool clearForRewrite(const QString& path);
};

} // namespace platform

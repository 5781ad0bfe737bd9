/*
 * Creates, replaces and clears files through POSIX calls, so that links are recognised instead of
 * followed and failures come back with their errno text. replace() fills a temporary file, flushes
 * it if asked, closes it and renames it over the target; create() writes straight into a new entry
 * opened by openNew(). Both remove their own file when a step fails. The remaining functions
 * inspect an entry with lstat() and decide whether it may stay or must be unlinked.
 */
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString describe(const char* what, int error) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(error)));
}

// Takes the code as an argument because cleanup calls made before reporting may overwrite errno.
void setError(QString* error, const char* what, int code) {
    if (error)
        *error = describe(what, code);
}

// Writes everything, going on after short writes; false with errno set on a failure.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    // If write() takes 4 of 10 bytes, the next round offers the remaining 6. Empty input skips the
    // loop and succeeds.
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// The folder's entry for a renamed file is durable only once the folder is flushed too.
void syncFolderOf(const QByteArray& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    // Failures here are not reported: the renamed file is already in place.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool SafeFile::replace(const QString& path, const QByteArray& bytes, QString* error, Sync sync) {
    const QByteArray target = QFile::encodeName(path);
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    // mkostemp() fills in the X's, so this array then holds the real name.
    QByteArray temporary = target + ".XXXXXX";
    // Made with O_EXCL under a fresh name and mode 0600: nothing there is followed or shared.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        setError(error, "cannot create a file in the folder", errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    int code = errno;
    const char* step = "cannot write";
    // Flushing comes before the rename; otherwise a crash could leave the final name on data that
    // never reached the disk.
    if (ok && sync == Sync::Durable && ::fsync(fd) != 0) {
        ok = false;
        code = errno;
        step = "cannot flush to disk";
    }
    // close() can report a late write error, and it runs whatever happened before. Testing ok
    // second keeps the step and code of an earlier failure.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
        step = "cannot write";
    }
    // rename() replaces the entry itself: a link at the target is dropped, not followed.
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        code = errno;
        step = "cannot put in place";
    }
    if (!ok) {
        ::unlink(temporary.constData());
        setError(error, step, code);
        return false;
    }
    if (sync == Sync::Durable)
        syncFolderOf(target);
    return true;
}

int SafeFile::openNew(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  S_IRUSR | S_IWUSR);
}

bool SafeFile::create(const QString& path, const QByteArray& bytes, QString* error, bool* existed) {
    if (existed)
        *existed = false;
    const int fd = openNew(path);
    if (fd < 0) {
        if (existed && errno == EEXIST)
            *existed = true;
        setError(error, "cannot create", errno);
        return false;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int code = errno;
    // close() stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(QFile::encodeName(path).constData());
        setError(error, "cannot write", code);
        return false;
    }
    return true;
}

bool SafeFile::isLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool SafeFile::removeLink(const QString& path) {
    if (!isLink(path))
        return true;
    // ENOENT means the link vanished after the check, which is the wanted result too.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

bool SafeFile::isOwnWritableFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           ::access(name.constData(), R_OK | W_OK) == 0;
}

bool SafeFile::clearForRewrite(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Only a missing entry counts as free; another lstat() failure, such as a folder that cannot
    // be searched, gives false.
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (isOwnWritableFile(path))
        return true;
    if (S_ISDIR(st.st_mode))
        return false;
    // Unlinking depends on rights to the folder, not to the file, so a read-only file can be
    // removed here.
    return ::unlink(name.constData()) == 0;
}

} // namespace platform

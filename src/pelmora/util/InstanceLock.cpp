#include "pelmora/util/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelmora {

InstanceLock::InstanceLock(const QString& storageDir)
    : path_(QDir(storageDir).absoluteFilePath(fileName())) {}

InstanceLock::~InstanceLock() {
    // Closing lets go of the lock. The file stays: removing it could let two programs lock two files.
    if (fd_ >= 0)
        ::close(fd_);
}

InstanceLock::Result InstanceLock::acquire() {
    if (fd_ >= 0)
        return Result::Acquired;
    const QByteArray path = QFile::encodeName(path_);
    // Never through a link, and never given up for a file this user cannot open (left by another
    // user, or with its mode taken away): either is removed and the lock file made anew.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == ELOOP || errno == EACCES) && ::unlink(path.constData()) == 0)
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Unavailable;
    // Each program opens the file on its own, so the lock is refused to any other holder, also one
    // of this program.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::HeldByAnother : Result::Unavailable;
    }
    fd_ = fd;
    return Result::Acquired;
}

QString InstanceLock::refusalTitle() {
    return QStringLiteral("Aviso");
}

QString InstanceLock::refusalMessage() {
    return QStringLiteral("O aplicativo já está aberto. Use a janela que já está aberta.");
}

} // namespace pelmora

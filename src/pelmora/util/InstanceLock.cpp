#include "pelmora/util/InstanceLock.h"

#include <QDir>

namespace pelmora {

InstanceLock::InstanceLock(const QString& storageDir) : lock_(QDir(storageDir).absoluteFilePath(fileName())) {
    // A running program's lock never goes stale with age; only one whose process is gone does.
    lock_.setStaleLockTime(0);
}

InstanceLock::Result InstanceLock::acquire() {
    if (lock_.tryLock(0))
        return Result::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::Unavailable;
}

QString InstanceLock::refusalTitle() {
    return QStringLiteral("Aviso");
}

QString InstanceLock::refusalMessage() {
    return QStringLiteral("O aplicativo já está aberto. Use a janela que já está aberta.");
}

} // namespace pelmora

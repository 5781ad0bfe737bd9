#pragma once

#include <QLockFile>
#include <QString>

namespace pelmora {

// One running program per storage directory: a second one would delete the first one's working
// copy while it is being copied. The lock is a file in the storage directory, held while this object
// lives; a lock left by a program that ended without releasing it is taken over.
class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, Unavailable };

    explicit InstanceLock(const QString& storageDir);

    // Unavailable when the lock file cannot be made at all (storage not writable): the program then
    // runs without it rather than not at all.
    Result acquire();

    static QString fileName() { return QStringLiteral("pelmora.lock"); }
    // The alert a second program shows before it quits.
    static QString refusalTitle();
    static QString refusalMessage();

private:
    QLockFile lock_;
};

} // namespace pelmora

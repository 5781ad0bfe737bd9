#pragma once

#include <QString>

namespace pelmora {

// One running program per storage directory: a second one would delete the first one's working
// copy while it is being copied. The lock is an advisory lock on a file in the storage directory,
// held while this object lives; the system lets go of it when the program ends in any way, so a
// lock file left behind is simply taken over. Taking it writes nothing, so no disk sync holds up
// the start.
class InstanceLock {
public:
    enum class Result { Acquired, HeldByAnother, Unavailable };

    explicit InstanceLock(const QString& storageDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Unavailable when the lock file cannot be made at all (storage not writable): the program then
    // runs without it rather than not at all.
    Result acquire();

    static QString fileName() { return QStringLiteral("pelmora.lock"); }
    // The alert a second program shows before it quits.
    static QString refusalTitle();
    static QString refusalMessage();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace pelmora

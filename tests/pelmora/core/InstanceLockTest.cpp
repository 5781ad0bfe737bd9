#include "pelmora/util/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelmora::InstanceLock;

TEST(InstanceLock, OneHolderPerStorageDirectoryUntilItGoes) {
    QTemporaryDir storage;
    QTemporaryDir other;
    // Held by pointer, so that reset() can end the holder midway through the test.
    auto first = std::make_unique<InstanceLock>(storage.path());
    ASSERT_EQ(first->acquire(), InstanceLock::Result::Acquired);
    EXPECT_TRUE(QFile::exists(QDir(storage.path()).filePath(InstanceLock::fileName())));

    InstanceLock second(storage.path());
    // Both locks live in this one process, so being the same program does not let the second in.
    EXPECT_EQ(second.acquire(), InstanceLock::Result::HeldByAnother);
    EXPECT_EQ(InstanceLock(other.path()).acquire(), InstanceLock::Result::Acquired) << "another directory";

    first.reset();
    EXPECT_EQ(second.acquire(), InstanceLock::Result::Acquired) << "free once the holder has gone";
}

TEST(InstanceLock, ALockLeftByAProgramThatIsGoneIsTakenOver) {
    QTemporaryDir storage;
    QFile left(QDir(storage.path()).filePath(InstanceLock::fileName()));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // The lock file's own form: process id, program name, host name; no such process runs.
    left.write("4194302\npelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closed before acquire(), so that the buffered text has reached the file.
    left.close();
    EXPECT_EQ(InstanceLock(storage.path()).acquire(), InstanceLock::Result::Acquired);
}

// A lock file this user may not open (left by another user, or with its mode taken away) is
// replaced, not given up on; the superuser opens it as it stands.
TEST(InstanceLock, ALockFileThisUserCannotOpenIsReplaced) {
    QTemporaryDir storage;
    const QString path = QDir(storage.path()).filePath(InstanceLock::fileName());
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    InstanceLock lock(storage.path());
    EXPECT_EQ(lock.acquire(), InstanceLock::Result::Acquired);
    EXPECT_EQ(InstanceLock(storage.path()).acquire(), InstanceLock::Result::HeldByAnother)
        << "the file now locked is the one a second program finds";
}

TEST(InstanceLock, StorageThatCannotHoldTheLockLetsTheProgramRun) {
    QTemporaryDir root;
    const QString blocked = root.filePath(QStringLiteral("blocked"));
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly)); // a plain file where the folder should be
    plain.close();
    EXPECT_EQ(InstanceLock(blocked).acquire(), InstanceLock::Result::Unavailable);
}

#pragma once

#include "pelmora/util/MailComposerLauncher.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace pelmora::test {

// Mail programs and the desktop's opener are looked for only in a folder that holds those a test
// puts there, for the test's lifetime; afterwards none is found again, as the test main has it. A
// fake program records its arguments (NUL-separated) and its environment, counts its runs, and
// then leaves a marker, so the test waits for the marker and reads whole records.
class FakeMailPrograms {
public:
    FakeMailPrograms() { MailComposerLauncher::setSearchPlaces({bin_.path()}, {}); }
    ~FakeMailPrograms() { MailComposerLauncher::setSearchPlaces({}, {}); }
    FakeMailPrograms(const FakeMailPrograms&) = delete;
    FakeMailPrograms& operator=(const FakeMailPrograms&) = delete;

    // A program that records what it was given and ends with `status`; only shell built-ins, so
    // it needs nothing in PATH. With `waitForRelease` it stays running until release().
    void addRecorder(const QString& name, int status = 0, bool waitForRelease = false) {
        QString wait;
        if (waitForRelease) {
            const QByteArray fifo = QFile::encodeName(path(name + QStringLiteral(".release")));
            ::mkfifo(fifo.constData(), 0600);
            wait = QStringLiteral("read line < '%1'\n").arg(QString::fromUtf8(fifo));
        }
        write(name, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\n"
                                   "export -p > '%2'\nprintf x >> '%3'\n: > '%4'\n%5exit %6\n")
                        .arg(path(name + QStringLiteral(".args")), path(name + QStringLiteral(".env")),
                             path(name + QStringLiteral(".runs")), donePath(name), wait)
                        .arg(status));
    }
    // A program that is found but cannot be started (its interpreter does not exist).
    void addBroken(const QString& name) { write(name, QStringLiteral("#!/nonexistent/interpreter\n")); }

    // Waits for the program to have run and returns its arguments; empty if it never ran.
    QStringList waitForArguments(const QString& name) const {
        if (!QTest::qWaitFor([&] { return QFile::exists(donePath(name)); }, 10000))
            return {};
        QStringList args;
        for (const QByteArray& a : read(name + QStringLiteral(".args")).split('\0'))
            args << QString::fromUtf8(a);
        args.removeLast(); // after the last NUL
        return args;
    }
    // The environment it ran with, as the shell lists it; empty if it never ran.
    QString environment(const QString& name) const {
        return QString::fromUtf8(read(name + QStringLiteral(".env")));
    }
    bool ran(const QString& name) const { return runs(name) > 0; }
    int runs(const QString& name) const {
        return static_cast<int>(read(name + QStringLiteral(".runs")).size());
    }
    // Lets a program added with waitForRelease end.
    void release(const QString& name) const {
        QFile fifo(path(name + QStringLiteral(".release")));
        if (fifo.open(QIODevice::WriteOnly))
            fifo.write("\n");
    }

private:
    void write(const QString& name, const QString& script) {
        QFile file(QDir(bin_.path()).absoluteFilePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(script.toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray read(const QString& recordName) const {
        QFile record(path(recordName));
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }
    QString path(const QString& recordName) const {
        return QDir(records_.path()).absoluteFilePath(recordName);
    }
    QString donePath(const QString& name) const { return path(name + QStringLiteral(".done")); }

    QTemporaryDir bin_;
    QTemporaryDir records_;
};

} // namespace pelmora::test

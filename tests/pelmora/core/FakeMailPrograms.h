#pragma once

#include "pelmora/util/MailComposerLauncher.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace pelmora::test {

// Mail programs are looked for only in a folder that holds those a test puts there, for the test's
// lifetime; afterwards none is found again, as the test main has it. A fake program records its
// arguments (NUL-separated) and then leaves a marker, so the test waits for the marker and reads
// whole records.
class FakeMailPrograms {
public:
    FakeMailPrograms() { MailComposerLauncher::setSearchPlaces({bin_.path()}, {}); }
    ~FakeMailPrograms() { MailComposerLauncher::setSearchPlaces({}, {}); }
    FakeMailPrograms(const FakeMailPrograms&) = delete;
    FakeMailPrograms& operator=(const FakeMailPrograms&) = delete;

    // A program that records its arguments; only shell built-ins, so it needs nothing in PATH.
    void addRecorder(const QString& name) {
        write(name,
              QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\n: > '%2'\n")
                  .arg(recordPath(name), donePath(name)));
    }
    // A program that is found but cannot be started (its interpreter does not exist).
    void addBroken(const QString& name) { write(name, QStringLiteral("#!/nonexistent/interpreter\n")); }

    // Waits for the program to have run and returns its arguments; empty if it never ran.
    QStringList waitForArguments(const QString& name) const {
        if (!QTest::qWaitFor([&] { return QFile::exists(donePath(name)); }, 10000))
            return {};
        QFile record(recordPath(name));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        QStringList args;
        for (const QByteArray& a : record.readAll().split('\0'))
            args << QString::fromUtf8(a);
        args.removeLast(); // after the last NUL
        return args;
    }
    bool ran(const QString& name) const { return QFile::exists(recordPath(name)); }

private:
    void write(const QString& name, const QString& script) {
        QFile file(QDir(bin_.path()).absoluteFilePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(script.toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString recordPath(const QString& name) const {
        return QDir(records_.path()).absoluteFilePath(name + QStringLiteral(".args"));
    }
    QString donePath(const QString& name) const {
        return QDir(records_.path()).absoluteFilePath(name + QStringLiteral(".done"));
    }

    QTemporaryDir bin_;
    QTemporaryDir records_;
};

} // namespace pelmora::test

#pragma once

#include "pelmora/util/MailComposerLauncher.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace pelmora::test {

// A PATH that holds only the mail programs a test puts there, for the test's lifetime. A fake
// program records its arguments (NUL-separated) and then leaves a marker, so the test waits for the
// marker and reads whole records. The fixed places searched for Thunderbird are emptied as well.
class FakeMailPrograms {
public:
    FakeMailPrograms() : savedPath_(qgetenv("PATH")) {
        qputenv("PATH", bin_.path().toUtf8());
        MailComposerLauncher::setThunderbirdLocations({});
    }
    ~FakeMailPrograms() {
        qputenv("PATH", savedPath_);
        MailComposerLauncher::resetThunderbirdLocations();
    }
    FakeMailPrograms(const FakeMailPrograms&) = delete;
    FakeMailPrograms& operator=(const FakeMailPrograms&) = delete;

    // A program that records its arguments; only shell built-ins, since PATH holds nothing else.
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

    QByteArray savedPath_;
    QTemporaryDir bin_;
    QTemporaryDir records_;
};

} // namespace pelmora::test

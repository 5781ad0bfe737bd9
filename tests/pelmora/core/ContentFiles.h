#pragma once

#include "pelmora/model/Query.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelmora::test {

// Small content databases for the start-up tests, made with the engine itself: every content table,
// one category row naming the edition (so that copies can be told apart) and a filler table with an
// index, big enough that a write spills into the file before it commits.
class ContentFiles {
public:
    ContentFiles() = delete;

    static void exec(sqlite3* db, const char* sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
        sqlite3_free(error);
    }

    // Editions of different filler sizes differ in layout, page for page.
    static void make(const QString& path, const QString& edition, int fillerRows = 300) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        exec(db, "PRAGMA synchronous = OFF"); // a test file need not survive a power cut
        for (const std::string& table : Query::contentTables()) {
            const std::string sql = "CREATE TABLE " + table + " (cd INTEGER PRIMARY KEY, dc TEXT)";
            exec(db, sql.c_str());
        }
        const QByteArray insert = "INSERT INTO tbCategoria VALUES (1, '" + edition.toUtf8() + "')";
        exec(db, insert.constData());
        exec(db, "CREATE TABLE filler (id INTEGER PRIMARY KEY, v BLOB); CREATE INDEX fillerV ON filler (v)");
        const QByteArray fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                QByteArray::number(fillerRows) +
                                ") INSERT INTO filler SELECT i, printf('%0600d', i) FROM n";
        exec(db, fill.constData());
        sqlite3_close(db);
    }

    // The edition row, or empty when the file does not open or holds none.
    static QString editionOf(const QString& path) {
        sqlite3* db = nullptr;
        QString edition;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* row = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT dc FROM tbCategoria WHERE cd = 1", -1, &row, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(row) == SQLITE_ROW)
                edition = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            sqlite3_finalize(row);
        }
        sqlite3_close(db);
        return edition;
    }

    // "ok", or the engine's complaint about the file.
    static QString integrityOf(const QString& path) {
        sqlite3* db = nullptr;
        QString verdict = QStringLiteral("does not open");
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* row = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr) == SQLITE_OK &&
                sqlite3_step(row) == SQLITE_ROW)
                verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            else
                verdict = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(row);
        }
        sqlite3_close(db);
        return verdict;
    }

    // Leaves at `path` what a process ended in the middle of a write leaves: the file with part of
    // an uncommitted change in it, and beside it the rollback journal that undoes that change.
    static void crashMidWrite(const QString& path) {
        const QString scratch = path + QStringLiteral(".scratch");
        ASSERT_TRUE(QFile::copy(path, scratch));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(scratch).constData(), &db), SQLITE_OK);
        exec(db, "PRAGMA cache_size = 10; BEGIN; UPDATE filler SET v = randomblob(600)");
        const QString journal = scratch + QStringLiteral("-journal");
        ASSERT_TRUE(QFileInfo(journal).size() > 0) << "the change has reached the journal";
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(scratch, path));
        ASSERT_TRUE(QFile::copy(journal, path + QStringLiteral("-journal")));
        exec(db, "ROLLBACK");
        sqlite3_close(db);
        QFile::remove(scratch);
    }

    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

} // namespace pelmora::test

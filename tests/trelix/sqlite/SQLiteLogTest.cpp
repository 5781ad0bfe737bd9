/*
 * Compares the whole text block of a log entry, once for an empty log and once for a filled one.
 * Absent names print as "null", whereas an absent error drops its line entirely.
 */
#include "trelix/sqlite/SQLiteLog.h"

#include <gtest/gtest.h>

using namespace trelix;

namespace {

struct LogCase {
    const char* name;
    SQLiteLog log;
    std::string text;
};

// The three parameters cover a number, non-ASCII text and a null, and must be printed in the order
// they were added.
SQLiteLog fullLog() {
    SQLiteLog log;
    log.procName = "findPatient";
    log.query = "SELECT * FROM p WHERE id = @id";
    log.castingClass = "clinic::Patient";
    log.sqlError = SQLiteEngineError("execute", "no such table: p", 1);
    log.addParamter("@id", Value(12));
    log.addParamter("@nome", Value("Zé"));
    log.addParamter("@alta", Value());
    return log;
}

} // namespace

TEST(SQLiteLog, TextBlockLineByLine) {
    const std::string stars18(18, '*');
    const std::string head = "\n" + stars18 + " SQLITE LOG " + stars18 + "\n";
    // The closing row is as wide as the heading: 18 stars, the 12 characters of " SQLITE LOG ",
    // and 18 stars make 48.
    const std::string tail = std::string(48, '*') + "\n";
    const LogCase cases[] = {
        {"empty", SQLiteLog{},
         head + "PROC NAME: null\n\nQUERY: null\n\nCAST TO CLASS:null\n\nPARAMETERS:\n" + tail},
        {"full", fullLog(),
         head +
             "ERROR: no such table: p\nPROC NAME: findPatient\n\nQUERY: SELECT * FROM p WHERE id = @id\n\n"
             "CAST TO CLASS:clinic::Patient\n\nPARAMETERS:\n\t@id: 12\n\t@nome: Zé\n\t@alta: null\n" +
             tail},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.log.toString(), c.text) << c.name;
}

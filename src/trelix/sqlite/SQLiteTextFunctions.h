#pragma once

struct sqlite3;

namespace trelix {

// SQL functions that the layer adds to every connection it opens.
//
// fold_text(x, ...): the texts given, each folded for searching (TextFold::fold) and joined by one
// blank; NULL arguments are left out, so fold_text(NULL) is ''. A word begins at position p of
// ' ' || fold_text(...) exactly where instr finds ' ' || word there, which is how a search matches
// the starts of words without LIKE, whose case rules know only ASCII.
class SQLiteTextFunctions {
public:
    SQLiteTextFunctions() = delete;

    static constexpr const char* FOLD_TEXT = "fold_text";

    // Registers the functions on an open connection; false when the engine refused.
    static bool registerOn(sqlite3* db);
};

} // namespace trelix

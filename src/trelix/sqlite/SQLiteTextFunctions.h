#pragma once

struct sqlite3;

namespace trelix {

// SQL functions that the layer adds to every connection it opens, for searching texts whatever
// their case and accents (LIKE folds the case of ASCII letters only).
//
// fold_text(x, ...): the texts given, each folded for searching (TextFold::fold) and joined by one
// blank; NULL arguments are left out, so fold_text(NULL) is ''.
// fold_match(words, x, ...): 1 when every word of `words`, folded, begins a word of
// fold_text(x, ...), else 0; 0 when `words` holds no word. The words are folded once a statement.
class SQLiteTextFunctions {
public:
    SQLiteTextFunctions() = delete;

    static constexpr const char* FOLD_TEXT = "fold_text";
    static constexpr const char* FOLD_MATCH = "fold_match";

    // Registers the functions on an open connection; false when the engine refused.
    static bool registerOn(sqlite3* db);
};

} // namespace trelix

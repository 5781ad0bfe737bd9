#include "trelix/sqlite/SQLiteTextFunctions.h"

#include "trelix/util/TextFold.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

namespace trelix {

namespace {

void foldText(sqlite3_context* context, int argc, sqlite3_value** argv) {
    std::string out;
    for (int i = 0; i < argc; ++i) {
        const unsigned char* text = sqlite3_value_text(argv[i]);
        if (!text)
            continue;
        const std::string folded = TextFold::fold(std::string_view(
            reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_value_bytes(argv[i]))));
        if (folded.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += folded;
    }
    sqlite3_result_text(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

} // namespace

bool SQLiteTextFunctions::registerOn(sqlite3* db) {
    // Deterministic and harmless, so the engine may use it in indexes, views and triggers alike.
    return sqlite3_create_function_v2(db, FOLD_TEXT, -1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                      &foldText, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace trelix

#include "trelix/sqlite/SQLiteTextFunctions.h"

#include "trelix/util/TextFold.h"

#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace trelix {

namespace {

// The texts of the arguments from `first` on, folded and joined by one blank.
std::string foldedArguments(int first, int argc, sqlite3_value** argv) {
    std::string out;
    for (int i = first; i < argc; ++i) {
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
    return out;
}

void foldText(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const std::string out = foldedArguments(0, argc, argv);
    sqlite3_result_text(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

std::vector<std::string> wordsOf(sqlite3_value* value) {
    const unsigned char* text = sqlite3_value_text(value);
    return text ? TextFold::words(reinterpret_cast<const char*>(text)) : std::vector<std::string>{};
}

void foldMatch(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc < 1) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The words stay the same for every row of a statement (a bound or a literal text): the engine
    // keeps them with the argument while it does not change.
    auto* words = static_cast<std::vector<std::string>*>(sqlite3_get_auxdata(context, 0));
    if (!words) {
        sqlite3_set_auxdata(context, 0, new std::vector<std::string>(wordsOf(argv[0])),
                            [](void* data) { delete static_cast<std::vector<std::string>*>(data); });
        words = static_cast<std::vector<std::string>*>(sqlite3_get_auxdata(context, 0));
    }
    // The engine may have dropped them at once (out of memory): then they are folded for this row.
    const std::vector<std::string> once = words ? std::vector<std::string>{} : wordsOf(argv[0]);
    const std::vector<std::string>& wanted = words ? *words : once;
    sqlite3_result_int(context,
                       !wanted.empty() && TextFold::startsWords(wanted, foldedArguments(1, argc, argv)));
}

} // namespace

bool SQLiteTextFunctions::registerOn(sqlite3* db) {
    // Deterministic and harmless, so the engine may use them in indexes, views and triggers alike.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function_v2(db, FOLD_TEXT, -1, flags, nullptr, &foldText, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, FOLD_MATCH, -1, flags, nullptr, &foldMatch, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}

} // namespace trelix

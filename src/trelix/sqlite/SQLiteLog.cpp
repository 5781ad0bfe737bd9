/*
 * Turns the record of one operation into readable text; unset optional fields print as null.
 */
#include "trelix/sqlite/SQLiteLog.h"

namespace trelix {

namespace {
// Blobs show only their size, such as "[12 bytes]", which keeps binary data out of the text.
std::string parameterText(const Value& value) {
    if (value.isNull())
        return "null";
    if (value.isBlob())
        return "[" + std::to_string(value.blob().size()) + " bytes]";
    return value.toText();
}
} // namespace

void SQLiteLog::addParamter(const std::string& name, const Value& value) {
    // The value becomes text at once, so later changes to it do not show.
    parameters_.push_back(name + ": " + parameterText(value));
}

std::string SQLiteLog::toString() const {
    const std::string stars18(18, '*');
    std::string out = "\n" + stars18 + " SQLITE LOG " + stars18 + "\n";
    if (sqlError)
        out += "ERROR: " + sqlError->details() + "\n";
    out += "PROC NAME: " + procName.value_or("null") + "\n";
    out += "\nQUERY: " + query.value_or("null") + "\n";
    out += "\nCAST TO CLASS:" + castingClass.value_or("null") + "\n";
    out += "\nPARAMETERS:\n";
    for (const auto& line : parameters_)
        out += "\t" + line + "\n";
    // As wide as the title line: 18 + 12 + 18 characters.
    out += std::string(48, '*') + "\n";
    return out;
}

} // namespace trelix

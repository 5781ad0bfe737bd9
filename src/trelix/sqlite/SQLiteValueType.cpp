/*
 * Carries out the date-time conversions and builds the name of a typed list.
 */
#include "trelix/sqlite/SQLiteValueType.h"

namespace trelix {

std::string SQLiteValueType::vectorOf(const std::string& qualifiedName) {
    return "trelix::Vector<" + qualifiedName + ">";
}

Value SQLiteValueType::fromDateTime(const std::optional<DateTime>& date) {
    if (!date)
        return Value();
    // floor rounds towards the past before the epoch too: half a millisecond before it gives -1,
    // where a plain duration_cast would give 0.
    return Value(static_cast<std::int64_t>(
        std::chrono::floor<std::chrono::milliseconds>(date->time_since_epoch()).count()));
}

std::optional<DateTime> SQLiteValueType::toDateTime(const Value& value) {
    if (value.isInt())
        return DateTime(std::chrono::milliseconds(value.toInt()));
    if (value.isText())
        return DateUtil::parseSQLDate(value.text());
    return std::nullopt;
}

} // namespace trelix

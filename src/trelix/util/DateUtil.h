#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelix {

using DateTime = std::chrono::system_clock::time_point;

// Static date helpers: weekday and month names in four languages, comparisons, the SQL date text
// and a week number. Texts are UTF-8.
class DateUtil {
public:
    // Throws std::logic_error: the class only has static operations.
    DateUtil();

    // Seven names from Sunday; length > 0 cuts each name to that many characters; letterCase > 0
    // upper case, < 0 lower case, 0 unchanged. Languages "pt", "de", "es", anything else English.
    static std::vector<std::string> getWeekDayNames(const std::string& language, std::int32_t length = 0,
                                                    std::int32_t letterCase = 0);
    // Twelve names from January; letterCase exactly -1 lower case, any other non-zero upper case.
    static std::vector<std::string> getMonthNames(const std::string& language, std::int32_t length = 0,
                                                  std::int32_t letterCase = 0);

    // 1 when a is later, -1 when earlier, 0 when equal: by local calendar day, or to the millisecond.
    static int compareDates(DateTime a, DateTime b);
    static int compareDateTimes(DateTime a, DateTime b);

    // YYYY-MM-DD HH:MM:SS in local time; none for none.
    static std::optional<std::string> convertToSQLDate(const std::optional<DateTime>& date);
    // Reads the text written by convertToSQLDate back (local time); none when it does not match.
    static std::optional<DateTime> parseSQLDate(const std::string& text);

    // Day of the year (universal time) plus the weekday of local midnight of 1 January, over 7.
    static std::int32_t getWeekNumber(DateTime date);

    // Unicode-aware case mapping of Latin letters (ASCII, Latin-1 and Latin Extended-A).
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    // The first count characters (code points) of a UTF-8 text.
    static std::string firstChars(const std::string& text, std::size_t count);
};

} // namespace trelix

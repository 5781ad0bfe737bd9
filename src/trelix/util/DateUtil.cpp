/*
 * Supplies weekday and month names in four languages, compares dates, converts them to and from
 * SQL-style text, and computes a week number. Names are cut and cased by code point through
 * StringUtil, with case tables written out here for Latin letters, so accented letters count as
 * one character. Comparing by day and writing or reading SQL text use the local time zone of the
 * process, whereas the week number takes its calendar day from universal time.
 */
#include "trelix/util/DateUtil.h"

#include "trelix/util/StringUtil.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <tuple>

namespace trelix {

namespace {

using Names7 = std::array<const char*, 7>;
using Names12 = std::array<const char*, 12>;

// The weekday lists start on Sunday, so an index matches tm_wday; the month lists below match
// tm_mon in the same way.
const Names7 kWeekPt{"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
const Names7 kWeekDe{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const Names7 kWeekEs{"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
const Names7 kWeekEn{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const Names12 kMonthPt{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const Names12 kMonthDe{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const Names12 kMonthEs{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                       "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const Names12 kMonthEn{"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};

// February has its common-year length here; getWeekNumber puts in 29 for leap years.
const std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Latin Extended-A pairs: most have the capital on the even code point, two runs on the odd one.
bool capitalOnOdd(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
}

// The excluded code points have no neighbour as their other case: 0x0130, 0x0131 and 0x0178 are
// mapped one by one in upper and lower, while 0x0138 and 0x0149 stay unchanged.
bool pairedExtendedA(char32_t c) {
    return c >= 0x0100 && c <= 0x017E && c != 0x0130 && c != 0x0131 && c != 0x0138 && c != 0x0149 &&
           c != 0x0178;
}

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // Latin-1 letters lie 0x20 apart like ASCII ones. 0xF7 is the division sign, not a letter, and
    // 0xDF (ß) is below the range, so both stay as they are.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    // The capital of ÿ lies outside Latin-1, so the fixed distance does not reach it.
    if (c == 0xFF)
        return 0x0178;
    if (c == 0x0131)
        return 'I';
    if (c == 0x017F)
        return 'S';
    if (pairedExtendedA(c)) {
        // Parity tells the case: 0x0107 is odd in an ordinary run, so it is lower case and becomes
        // 0x0106; 0x017A is even in a run with odd capitals and becomes 0x0179.
        bool isLower = capitalOnOdd(c) ? (c % 2 == 0) : (c % 2 == 1);
        return isLower ? c - 1 : c;
    }
    return c;
}

char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    // 0xD7 is the multiplication sign, the counterpart of the division sign that upper leaves out.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x0178)
        return 0xFF;
    if (c == 0x0130)
        return 'i';
    if (pairedExtendedA(c)) {
        bool isUpper = capitalOnOdd(c) ? (c % 2 == 1) : (c % 2 == 0);
        return isUpper ? c + 1 : c;
    }
    return c;
}

// Bytes that are not valid UTF-8 pass through unchanged, as the code point round trip keeps them.
template <class F> std::string mapChars(const std::string& text, F map) {
    // Mapping whole code points, not bytes, is what lets letters such as "ç", two bytes in UTF-8,
    // change case.
    std::u32string points = StringUtil::toCodePoints(text);
    for (char32_t& c : points)
        c = map(c);
    return StringUtil::fromCodePoints(points);
}

std::tm localParts(DateTime date) {
    std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

enum class Casing { Kept, Upper, Lower };

// The names of a language; English for any language without names of its own.
template <class Names>
const Names& inLanguage(const std::string& language, const Names& pt, const Names& de, const Names& es,
                        const Names& en) {
    // The code must match exactly: "PT" or "pt-BR" gets the English names.
    return language == "pt" ? pt : language == "de" ? de : language == "es" ? es : en;
}

// The names cut to their first length characters (when length is positive), then cased.
template <std::size_t N>
std::vector<std::string> names(const std::array<const char*, N>& source, std::int32_t length, Casing casing) {
    std::vector<std::string> out;
    for (const char* n : source) {
        // The length counts characters, not bytes: "Março" cut to 4 gives "Març", which is five
        // bytes long.
        std::string name =
            length > 0 ? DateUtil::firstChars(n, static_cast<std::size_t>(length)) : std::string(n);
        if (casing == Casing::Upper)
            name = DateUtil::toUpper(name);
        else if (casing == Casing::Lower)
            name = DateUtil::toLower(name);
        out.push_back(std::move(name));
    }
    return out;
}

} // namespace

DateUtil::DateUtil() {
    throw std::logic_error("DateUtil can't be instantiated! Use the static methods.");
}

std::vector<std::string> DateUtil::getWeekDayNames(const std::string& language, std::int32_t length,
                                                   std::int32_t letterCase) {
    // Any positive value raises and any negative one lowers, unlike in getMonthNames, where -2
    // raises.
    const Casing casing = letterCase > 0 ? Casing::Upper : letterCase < 0 ? Casing::Lower : Casing::Kept;
    return names(inLanguage(language, kWeekPt, kWeekDe, kWeekEs, kWeekEn), length, casing);
}

std::vector<std::string> DateUtil::getMonthNames(const std::string& language, std::int32_t length,
                                                 std::int32_t letterCase) {
    // Only -1 lowers month names; any other non-zero value raises them.
    const Casing casing = letterCase == -1 ? Casing::Lower : letterCase != 0 ? Casing::Upper : Casing::Kept;
    return names(inLanguage(language, kMonthPt, kMonthDe, kMonthEs, kMonthEn), length, casing);
}

// Compares year, then month, then day in local time and ignores the clock, so 00:01 and 23:59 of
// the same day give 0.
int DateUtil::compareDates(DateTime a, DateTime b) {
    std::tm pa = localParts(a);
    std::tm pb = localParts(b);
    auto da = std::tie(pa.tm_year, pa.tm_mon, pa.tm_mday);
    auto db = std::tie(pb.tm_year, pb.tm_mon, pb.tm_mday);
    return da > db ? 1 : da < db ? -1 : 0;
}

int DateUtil::compareDateTimes(DateTime a, DateTime b) {
    using std::chrono::milliseconds;
    // Instants within the same millisecond count as equal. Rounding down rather than towards zero
    // keeps the steps even before 1970: -0.5 ms becomes -1, not 0.
    auto ma = std::chrono::floor<milliseconds>(a.time_since_epoch()).count();
    auto mb = std::chrono::floor<milliseconds>(b.time_since_epoch()).count();
    return ma > mb ? 1 : ma < mb ? -1 : 0;
}

std::optional<std::string> DateUtil::convertToSQLDate(const std::optional<DateTime>& date) {
    if (!date)
        return std::nullopt;
    std::tm p = localParts(*date);
    char buf[64];
    // tm counts years from 1900 and months from 0, so the stored 124 and 0 are written as 2024-01.
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", p.tm_year + 1900, p.tm_mon + 1, p.tm_mday,
                  p.tm_hour, p.tm_min, p.tm_sec);
    return std::string(buf);
}

std::optional<DateTime> DateUtil::parseSQLDate(const std::string& text) {
    std::tm p{};
    int consumed = 0;
    // The %n stores how many characters were read and does not count towards the 6. Comparing it
    // with the text's size rejects anything after the seconds.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%n", &p.tm_year, &p.tm_mon, &p.tm_mday, &p.tm_hour,
                    &p.tm_min, &p.tm_sec, &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != text.size())
        return std::nullopt;
    p.tm_year -= 1900;
    p.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 would shift
    // summer times by an hour in zones that have it.
    p.tm_isdst = -1;
    // mktime carries fields that are out of range into the next unit instead of failing, so
    // 2023-02-30 becomes 2 March.
    std::time_t t = std::mktime(&p);
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

std::int32_t DateUtil::getWeekNumber(DateTime date) {
    std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&t, &utc);
    const int year = utc.tm_year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;

    int day = utc.tm_mday;
    // Adds the full months before this one, giving the day of the year from 1: in a leap year, 1
    // March is 31 + 29 + 1 = 61.
    for (int m = 0; m < utc.tm_mon; ++m)
        day += (m == 1 && leap) ? 29 : kMonthLengths[static_cast<std::size_t>(m)];

    // The weekday, in universal time, of the instant that is local midnight of 1 January.
    std::tm jan1{};
    jan1.tm_year = utc.tm_year;
    jan1.tm_mday = 1;
    jan1.tm_isdst = -1;
    std::time_t start = std::mktime(&jan1);
    std::tm startUtc{};
    gmtime_r(&start, &startUtc);

    // In a UTC zone with 1 January on a Monday (tm_wday 1), 5 January gives 6 / 7 = 0 and 6
    // January gives 7 / 7 = 1. The number thus steps up on Saturdays and can start at 0.
    return (day + startUtc.tm_wday) / 7;
}

std::string DateUtil::toUpper(const std::string& text) {
    return mapChars(text, upper);
}

std::string DateUtil::toLower(const std::string& text) {
    return mapChars(text, lower);
}

// A count beyond the end of the text returns the whole text, since substr clips it.
std::string DateUtil::firstChars(const std::string& text, std::size_t count) {
    return StringUtil::fromCodePoints(StringUtil::toCodePoints(text).substr(0, count));
}

} // namespace trelix

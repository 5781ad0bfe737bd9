#include "trelix/util/DateUtil.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using trelix::DateTime;
using trelix::DateUtil;

namespace {

using Names = std::vector<std::string>;

// A request for day or month names and the names it must give.
struct NamesCase {
    const char* language;
    int length;
    int letterCase;
    Names expected;
};

// Pins the process time zone for one test and restores the previous one afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

DateTime localTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm p{};
    p.tm_year = y - 1900;
    p.tm_mon = mo - 1;
    p.tm_mday = d;
    p.tm_hour = h;
    p.tm_min = mi;
    p.tm_sec = s;
    p.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&p));
}

DateTime utcTime(int y, int mo, int d, int h) {
    using namespace std::chrono;
    return sys_days{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}} + hours{h};
}

} // namespace

TEST(DateUtil, CannotBeConstructed) {
    try {
        DateUtil d;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "DateUtil can't be instantiated! Use the static methods.");
    }
}

TEST(DateUtil, WeekDayNames) {
    const NamesCase cases[] = {
        {"pt", 0, 0, {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"}},
        {"pt", 3, 1, {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}},
        {"pt", 0, 5, {"DOMINGO", "SEGUNDA", "TERÇA", "QUARTA", "QUINTA", "SEXTA", "SÁBADO"}},
        {"de", 2, 0, {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
        {"es", 0, -2, {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"}},
        {"es", 4, 1, {"DOMI", "LUNE", "MART", "MIÉR", "JUEV", "VIER", "SÁBA"}},
        {"fr", 0, 0, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
        {"", 20, -1, {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::getWeekDayNames(c.language, c.length, c.letterCase), c.expected)
            << c.language << " " << c.length << " " << c.letterCase;
}

TEST(DateUtil, MonthNames) {
    const NamesCase cases[] = {
        {"pt",
         0,
         0,
         {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro",
          "Novembro", "Dezembro"}},
        {"pt", 3, 1, {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"}},
        {"de",
         4,
         -1,
         {"janu", "febr", "märz", "apri", "mai", "juni", "juli", "augu", "sept", "okto", "nove", "deze"}},
        // Only exactly -1 lowers month names; -2 raises them like any other non-zero value.
        {"de",
         0,
         -2,
         {"JANUAR", "FEBRUAR", "MÄRZ", "APRIL", "MAI", "JUNI", "JULI", "AUGUST", "SEPTEMBER", "OKTOBER",
          "NOVEMBER", "DEZEMBER"}},
        {"es", 3, 0, {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"}},
        {"fr",
         0,
         0,
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::getMonthNames(c.language, c.length, c.letterCase), c.expected)
            << c.language << " " << c.length << " " << c.letterCase;
}

TEST(DateUtil, CaseMappingCoversAccentedLatinLetters) {
    EXPECT_EQ(DateUtil::toUpper("ação à ñ ü ÿ ő ł ž"), "AÇÃO À Ñ Ü Ÿ Ő Ł Ž");
    EXPECT_EQ(DateUtil::toLower("AÇÃO À Ñ Ü Ÿ Ő Ł Ž"), "ação à ñ ü ÿ ő ł ž");
    // Signs that have no case stay as they are, multiplication and division included.
    EXPECT_EQ(DateUtil::toUpper("×÷ 3€"), "×÷ 3€");
    EXPECT_EQ(DateUtil::firstChars("Sábado", 2), "Sá");
    // A byte that is not UTF-8 (a Latin-1 é) is kept as it was, never read as a letter and cased.
    EXPECT_EQ(DateUtil::toUpper("caf\xE9 ok"), "CAF\xE9 OK");
    EXPECT_EQ(DateUtil::toLower("CAF\xC9"), "caf\xC9");
}

TEST(DateUtil, CompareDatesByLocalDayAndDateTimesByMillisecond) {
    const DateTime early = localTime(2024, 5, 10, 0, 0, 1);
    const DateTime late = localTime(2024, 5, 10, 23, 59, 59);
    const DateTime nextDay = localTime(2024, 5, 11, 0, 0, 0);
    EXPECT_EQ(DateUtil::compareDates(early, late), 0);
    EXPECT_EQ(DateUtil::compareDateTimes(early, late), -1);
    EXPECT_EQ(DateUtil::compareDateTimes(late, early), 1);
    EXPECT_EQ(DateUtil::compareDates(nextDay, late), 1);
    EXPECT_EQ(DateUtil::compareDates(late, nextDay), -1);
    EXPECT_EQ(DateUtil::compareDateTimes(late + std::chrono::milliseconds(1), late), 1);
    EXPECT_EQ(DateUtil::compareDateTimes(late + std::chrono::microseconds(10), late), 0);
}

TEST(DateUtil, ConvertToSQLDatePadsEveryPartAfterTheYear) {
    EXPECT_EQ(DateUtil::convertToSQLDate(localTime(2013, 3, 5, 7, 4, 9)), "2013-03-05 07:04:09");
    EXPECT_EQ(DateUtil::convertToSQLDate(localTime(1999, 12, 31, 23, 59, 58)), "1999-12-31 23:59:58");
    EXPECT_FALSE(DateUtil::convertToSQLDate(std::nullopt).has_value());

    const DateTime d = localTime(2013, 3, 5, 7, 4, 9);
    EXPECT_EQ(DateUtil::parseSQLDate("2013-03-05 07:04:09"), d);
    EXPECT_FALSE(DateUtil::parseSQLDate("2013-03-05").has_value());
    EXPECT_FALSE(DateUtil::parseSQLDate("2013-03-05 07:04:09x").has_value());
}

TEST(DateUtil, WeekNumbers) {
    struct Case {
        const char* zone;
        int y, m, d;
        int expected;
    };
    // 2017 and 2023 begin on a Sunday, 2016 on a Friday (and is a leap year), 2100 is not a leap year;
    // the March dates sit where one day more or less in February changes the week.
    // A zone ahead of universal time puts local midnight of 1 January on 31 December, a Saturday.
    const Case cases[] = {
        {"UTC0", 2017, 1, 1, 0},    {"UTC0", 2017, 1, 6, 0},  {"UTC0", 2017, 1, 7, 1},
        {"BRT3", 2023, 1, 1, 0},    {"BRT3", 2023, 1, 6, 0},  {"BRT3", 2023, 1, 7, 1},
        {"BRT3", 2023, 12, 31, 52}, {"JST-9", 2017, 1, 1, 1}, {"UTC0", 2016, 3, 5, 10},
        {"UTC0", 2016, 12, 31, 53}, {"UTC0", 2100, 3, 5, 9},  {"UTC0", 2000, 3, 4, 10},
    };
    for (const auto& c : cases) {
        ZoneGuard zone(c.zone);
        EXPECT_EQ(DateUtil::getWeekNumber(utcTime(c.y, c.m, c.d, 12)), c.expected)
            << c.zone << " " << c.y << "-" << c.m << "-" << c.d;
    }
}

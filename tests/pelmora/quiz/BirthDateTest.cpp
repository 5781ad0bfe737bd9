/*
 * Replays keystrokes in the day, month and year fields of both questionnaires and checks the
 * alerts, the stored numbers, the shown texts and the age. Each case sets its own "today", builds
 * a fresh KVS and EAT, sends the text changes in order and then compares the final state. The
 * order of typing matters, because a date is judged once its parts are present and the change that
 * completes a bad date is the one refused.
 */
#include "QuizFixture.h"
#include "pelmora/views/EAT.h"
#include "pelmora/views/KVS.h"

#include <memory>

using namespace pelmora;
using pelmora::test::QuizFixture;

namespace {

class BirthDate : public QuizFixture {};

// One keystroke-level text change of a date field: 'd' day, 'm' month, 'y' year.
struct Typed {
    // A value other than 'd' or 'm' is treated as the year.
    char field;
    // The full text of the field after the change, not the added character: typing 32 is "3" and
    // then "32".
    const char* text;
};

void type(Questionnaire& q, const Typed& t) {
    const QString text = QString::fromLatin1(t.text);
    if (t.field == 'd')
        q.onChangedBirthDate(text);
    else if (t.field == 'm')
        q.onChangedBirthMonth(text);
    else
        q.onChangedBirthYear(text);
}

} // namespace

TEST_F(BirthDate, FieldRulesAndAge) {
    struct Case {
        const char* name;
        QDate today;
        std::vector<Typed> typed;
        // Alerts counted over all the changes of the case, for one questionnaire.
        int alerts;
        // The stored numbers; 0 stands for a part that is not set or was refused.
        int day, month, year;
        // The texts are kept apart from the numbers because they can differ: "05" is stored as 5,
        // an unfinished year "192" is shown while the number is still 0, and a field emptied by
        // hand keeps its number.
        const char* dayText;
        const char* monthText;
        const char* yearText;
        const char* age;
    };
    // A fixed date keeps the ages and the year limits independent of the clock. Seen from 2026,
    // the year 1926 is accepted, while 1925 and 2027 are refused.
    const QDate june15(2026, 6, 15);
    const Case cases[] = {
        {"leading zero then a digit", june15, {{'d', "0"}, {'d', "05"}}, 0, 5, 0, 0, "05", "", "", ""},
        {"day 32 after a valid 3", june15, {{'d', "3"}, {'d', "32"}}, 1, 0, 0, 0, "", "", "", ""},
        {"month 13", june15, {{'m', "1"}, {'m', "13"}}, 1, 0, 0, 0, "", "", "", ""},
        {"month 00 at its second character", june15, {{'m', "0"}, {'m', "00"}}, 1, 0, 0, 0, "", "", "", ""},
        {"text without digits", june15, {{'d', "a"}}, 1, 0, 0, 0, "", "", "", ""},
        {"year waits for four characters",
         june15,
         {{'y', "1"}, {'y', "19"}, {'y', "192"}},
         0,
         0,
         0,
         0,
         "",
         "",
         "192",
         ""},
        {"year 101 years back", june15, {{'y', "1925"}}, 1, 0, 0, 0, "", "", "", ""},
        {"year 100 years back", june15, {{'y', "1926"}}, 0, 0, 0, 1926, "", "", "1926", ""},
        {"next year", june15, {{'y', "2027"}}, 1, 0, 0, 0, "", "", "", ""},
        {"birthday today",
         june15,
         {{'d', "15"}, {'m', "6"}, {'y', "1980"}},
         0,
         15,
         6,
         1980,
         "15",
         "6",
         "1980",
         "46"},
        {"birthday tomorrow",
         june15,
         {{'d', "16"}, {'m', "6"}, {'y', "1980"}},
         0,
         16,
         6,
         1980,
         "16",
         "6",
         "1980",
         "45"},
        {"day 31 accepted with any month", june15, {{'m', "2"}, {'d', "31"}}, 0, 31, 2, 0, "31", "2", "", ""},
        // 31/4 is the first of May: a birthday on the 1st of May is reached that day.
        {"31/4 runs into May",
         QDate(2026, 5, 1),
         {{'d', "31"}, {'m', "4"}, {'y', "2000"}},
         0,
         31,
         4,
         2000,
         "31",
         "4",
         "2000",
         "26"},
        {"31/4 not yet on the 30th",
         QDate(2026, 4, 30),
         {{'d', "31"}, {'m', "4"}, {'y', "2000"}},
         0,
         31,
         4,
         2000,
         "31",
         "4",
         "2000",
         "25"},
        // 29/2 of a common year is the first of March.
        {"29/2 of this common year on the 1st of March",
         QDate(2026, 3, 1),
         {{'d', "29"}, {'m', "2"}, {'y', "2026"}},
         0,
         29,
         2,
         2026,
         "29",
         "2",
         "2026",
         "0"},
        {"29/2 of this common year on the 28th is to come",
         QDate(2026, 2, 28),
         {{'d', "29"}, {'m', "2"}, {'y', "2026"}},
         1,
         29,
         2,
         0,
         "29",
         "2",
         "",
         ""},
        {"a date later this year",
         june15,
         {{'d', "20"}, {'m', "7"}, {'y', "2026"}},
         1,
         20,
         7,
         0,
         "20",
         "7",
         "",
         ""},
        {"the date still to come set by the day",
         june15,
         {{'m', "6"}, {'y', "2026"}, {'d', "1"}, {'d', "16"}},
         1,
         0,
         6,
         2026,
         "",
         "6",
         "2026",
         "0"},
        // Emptying a field by hand keeps its number; the age stays.
        {"cleared by hand",
         june15,
         {{'d', "15"}, {'m', "6"}, {'y', "1980"}, {'d', ""}},
         0,
         15,
         6,
         1980,
         "",
         "6",
         "1980",
         "46"},
        {"refused later, age kept",
         june15,
         {{'d', "15"}, {'m', "6"}, {'y', "1980"}, {'m', "13"}},
         1,
         15,
         0,
         1980,
         "15",
         "",
         "1980",
         "46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date is set before the questionnaires are built and typed into, so everything they
        // work out uses the day of this case.
        setToday(c.today);
        notifications.clear();
        // Both questionnaires follow the same rules.
        std::unique_ptr<Questionnaire> screens[] = {std::make_unique<KVS>(), std::make_unique<EAT>()};
        for (const auto& q : screens) {
            // For example, month 6, year 2026 and day 1 form a past date and give age "0". Day 16
            // is then still to come on 15 June, so it raises the alert and clears only the day,
            // while the month, the year and the earlier age stay.
            for (const Typed& t : c.typed)
                type(*q, t);
            EXPECT_EQ(int(notifications.alerts().size()), c.alerts);
            // Whatever the reason for refusing, the title and the text of the alert are the same.
            for (const auto& alert : notifications.alerts()) {
                EXPECT_EQ(alert.first, QStringLiteral("Aviso"));
                EXPECT_EQ(alert.second, QStringLiteral("Coloque uma data válida."));
            }
            // Both questionnaires report to the same recorder, so it is emptied here; otherwise
            // the second would also be charged with the alerts of the first.
            notifications.clear();
            EXPECT_EQ(q->birthDate(), c.day);
            EXPECT_EQ(q->birthMonth(), c.month);
            EXPECT_EQ(q->birthYear(), c.year);
            EXPECT_EQ(q->birthDateStr(), QLatin1String(c.dayText));
            EXPECT_EQ(q->birthMonthStr(), QLatin1String(c.monthText));
            EXPECT_EQ(q->birthYearStr(), QLatin1String(c.yearText));
            // Years count only once the birthday is reached: on 15 June 2026, a birth on 15/6/1980
            // gives 46 and one on 16/6/1980 gives 45. The text is empty until a full valid date
            // has been entered.
            EXPECT_EQ(q->age(), QLatin1String(c.age));
        }
    }
}

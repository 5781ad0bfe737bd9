/*
 * Types sequences of text changes into the birth date fields of both questionnaires and compares
 * the stored numbers, the shown text, the alerts and the age with a table. A row sets its own
 * current date first, because the accepted years and the age depend on it. It then runs the whole
 * sequence on a new KVS and a new EAT, which are built on the same services. Both report to the
 * same recorder, so it is emptied between them. The expectations describe the end of a sequence,
 * not each step.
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
    // A letter other than 'd' and 'm' is taken as the year by type(), so a mistyped row would not
    // fail by itself.
    char field;
    // The whole content of the field after the change, not the character added: typing 05 is "0"
    // and then "05".
    const char* text;
};

// Hands the text to the handler of one field, as an edit on the screen would. The handlers see
// every intermediate text, which is how a row can tell a refusal at the second character from one
// at the first.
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

// A refusal is expected to raise one alert and to clear all three fields with their numbers and
// the age, whichever field caused it.
TEST_F(BirthDate, FieldRulesAndAge) {
    // Numbers and texts are listed apart because they can differ: "192" stays on show while the
    // year is still 0, and a day emptied by hand shows "" while its number stays 15.
    struct Case {
        const char* name;
        // The year 2026 with 29/02 runs on the 1st of March, when February is already over, so its
        // refusal can only come from the day that year lacks and not from a date still to come.
        QDate today;
        std::vector<Typed> typed;
        // Counted over the whole sequence. For 31/04 typed as "31", "0", "04" the value 1 also
        // shows that the lone "0" was let through.
        int alerts;
        // 0 stands for no number held, either because nothing complete was typed or because a
        // refusal removed it.
        int day, month, year;
        // The text is kept as typed, so "05" goes with day 5 and "02" with month 2.
        const char* dayText;
        const char* monthText;
        const char* yearText;
        // Whole years reached on the row's date, and empty until day, month and year are all
        // there. On 15/06/2026 a birth on 15/06/1980 gives 46 and one on 16/06/1980 still gives
        // 45.
        const char* age;
    };
    // With this date the years run from 1926, 100 back, to 2026: 1925 and 2027 are refused as soon
    // as their fourth character is typed.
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
        // A day the month never has is refused once both are typed, and the whole date goes.
        {"31 with month 2", june15, {{'m', "2"}, {'d', "31"}}, 1, 0, 0, 0, "", "", "", ""},
        {"30 with month 4", june15, {{'m', "4"}, {'d', "30"}}, 0, 30, 4, 0, "30", "4", "", ""},
        {"31/04 at the month's second character",
         june15,
         {{'d', "31"}, {'m', "0"}, {'m', "04"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
        {"31/02", june15, {{'d', "31"}, {'m', "0"}, {'m', "02"}}, 1, 0, 0, 0, "", "", "", ""},
        // 29/2 waits for the year: a leap year takes it, a common one refuses it.
        {"29/02/2023",
         june15,
         {{'d', "29"}, {'m', "02"}, {'y', "2"}, {'y', "20"}, {'y', "202"}, {'y', "2023"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
        {"29/02/2024",
         june15,
         {{'d', "29"}, {'m', "02"}, {'y', "2024"}},
         0,
         29,
         2,
         2024,
         "29",
         "02",
         "2024",
         "2"},
        {"29/02/2000, a leap century",
         june15,
         {{'d', "29"}, {'m', "2"}, {'y', "2000"}},
         0,
         29,
         2,
         2000,
         "29",
         "2",
         "2000",
         "26"},
        {"28/02/2023",
         june15,
         {{'d', "28"}, {'m', "2"}, {'y', "2023"}},
         0,
         28,
         2,
         2023,
         "28",
         "2",
         "2023",
         "3"},
        {"31/12/1999",
         june15,
         {{'d', "31"}, {'m', "12"}, {'y', "1999"}},
         0,
         31,
         12,
         1999,
         "31",
         "12",
         "1999",
         "26"},
        {"30/04/1980",
         june15,
         {{'d', "30"}, {'m', "4"}, {'y', "1980"}},
         0,
         30,
         4,
         1980,
         "30",
         "4",
         "1980",
         "46"},
        {"29/02 of this common year on the 1st of March",
         QDate(2026, 3, 1),
         {{'d', "29"}, {'m', "2"}, {'y', "2026"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
        // A date still to come takes all three fields, not the last one typed alone.
        {"a date later this year",
         june15,
         {{'d', "20"}, {'m', "7"}, {'y', "2026"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
        {"the date still to come set by the day",
         june15,
         {{'m', "6"}, {'y', "2026"}, {'d', "1"}, {'d', "16"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
        {"next year after a day and a month",
         june15,
         {{'d', "01"}, {'m', "02"}, {'y', "2027"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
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
        // A day emptied by hand is not judged with a month typed later.
        {"an emptied day and a new month",
         june15,
         {{'d', "31"}, {'m', "3"}, {'y', "1980"}, {'d', ""}, {'m', "4"}},
         0,
         31,
         4,
         1980,
         "",
         "4",
         "1980",
         "46"},
        {"a later refusal takes the whole date and the age",
         june15,
         {{'d', "15"}, {'m', "6"}, {'y', "1980"}, {'m', "13"}},
         1,
         0,
         0,
         0,
         "",
         "",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date has to be in place before the typing, since the handlers judge years and dates
        // still to come against it.
        setToday(c.today);
        // The recorder belongs to the fixture and outlives a row, so alerts of the row before
        // would be counted here.
        notifications.clear();
        // Both questionnaires follow the same rules.
        std::unique_ptr<Questionnaire> screens[] = {std::make_unique<KVS>(services),
                                                    std::make_unique<EAT>(services)};
        // One questionnaire is typed into, checked and done with before the other starts, so that
        // the alert count belongs to one of them.
        for (const auto& q : screens) {
            for (const Typed& t : c.typed)
                type(*q, t);
            // The size is unsigned and the table's count is an int, hence the cast.
            EXPECT_EQ(int(notifications.alerts().size()), c.alerts);
            // Checks nothing when no alert was raised; the count above covers that case.
            for (const auto& alert : notifications.alerts()) {
                EXPECT_EQ(alert.first, QStringLiteral("Aviso"));
                EXPECT_EQ(alert.second, QStringLiteral("Coloque uma data válida."));
            }
            // Without this the second questionnaire would start with the first one's alerts and
            // fail its count.
            notifications.clear();
            EXPECT_EQ(q->birthDate(), c.day);
            EXPECT_EQ(q->birthMonth(), c.month);
            EXPECT_EQ(q->birthYear(), c.year);
            // Compared by content, so a null and an empty text both match "".
            EXPECT_EQ(q->birthDateStr(), QLatin1String(c.dayText));
            EXPECT_EQ(q->birthMonthStr(), QLatin1String(c.monthText));
            EXPECT_EQ(q->birthYearStr(), QLatin1String(c.yearText));
            EXPECT_EQ(q->age(), QLatin1String(c.age));
        }
    }
}

/*
 * Checks how questionnaire texts become QuizItem lists, first on a small plist fixture with known
 * content, then on the two built-in documents, KVSQuestions::DATA and EATQuestions::DATA. The
 * fixture tests cover parsing, labels, answer groups and sums. The later ones hold the built-in
 * documents to their layout, their point values and the wording that the mail template repeats.
 * Each test parses the text anew instead of sharing a list, because selecting an option changes
 * the state of its group.
 */
#include "pelmora/model/EATQuestions.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/KVSQuestions.h"
#include "pelmora/model/QuestionsReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace pelmora;
using namespace Qt::StringLiterals;

namespace {

// EXPECT and not ASSERT, because ASSERT returns without a value and this function must return a
// string. If the file cannot be opened, the failure is recorded and the caller goes on with an
// empty text.
QString readFixture() {
    QFile file(QStringLiteral(PELMORA_TEST_DATA_DIR "/pelmora/quiz/fixture.plist"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Takes the raw value strings and not the points, so a missing value shows up as an empty string,
// and information lines are listed along with the options that score.
QStringList valuesOf(const QuizItem& item) {
    QStringList values;
    for (const QuizOption& o : item.arrayAsk)
        values << o.value;
    return values;
}

} // namespace

TEST(QuestionsReader, ReadsItemsInOrderWithValuesFromTheArrayAfterTheOptions) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(readFixture());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].number, QStringLiteral("A"));
    EXPECT_EQ(items[0].question, QStringLiteral("Primeira pergunta"));
    EXPECT_EQ(valuesOf(items[0]), (QStringList{u"0"_s, u"2"_s}));
    // Values and texts are paired by position: index 1 holds the value 2 and the text "Melhor".
    EXPECT_EQ(items[0].arrayAsk[1].question, QStringLiteral("Melhor"));
    EXPECT_EQ(items[1].number, QStringLiteral("G"));
    EXPECT_EQ(items[1].informationLines(), (QStringList{u"Primeira marca"_s, u"Segunda marca"_s}));
    // A value missing from a broken document reads as empty and counts nothing.
    EXPECT_EQ(valuesOf(items[2]), (QStringList{u"1"_s, u""_s}));

    // One group per item, shared by its options, none between items.
    EXPECT_EQ(items[1].arrayAsk[0].group, items[1].arrayAsk[3].group);
    EXPECT_NE(items[0].group(), items[1].group());
}

TEST(QuestionsReader, OptionLabelsHaveOneDecimalAndInformationLinesStandAlone) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(readFixture());
    EXPECT_EQ(items[0].arrayAsk[0].label(), QStringLiteral("0.0 = Pior"));
    EXPECT_EQ(items[0].arrayAsk[1].label(), QStringLiteral("2.0 = Melhor"));
    // Index 0 is an information line, so its label is the bare text; index 3 scores, so its label
    // starts with the points.
    EXPECT_EQ(items[1].arrayAsk[0].label(), QStringLiteral("Primeira marca"));
    EXPECT_EQ(items[1].arrayAsk[3].label(), QStringLiteral("0.5 = Uma"));
}

TEST(QuestionsReader, SumStopsAtTheFirstUnansweredItemAndLockedGroupsRefuseChanges) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(readFixture());
    // The sum is an optional without a value until the items are answered. The comparisons below
    // therefore fail on a missing sum too, not just on a wrong one: 2 + 0.5 + 1 = 3.5.
    EXPECT_FALSE(QuizItem::sumAnswers(items).has_value());
    items[0].group()->select(1, QStringLiteral("2"));
    items[1].group()->select(3, QStringLiteral("0.5"));
    items[2].group()->select(0, QStringLiteral("1"));
    EXPECT_EQ(QuizItem::sumAnswers(items), 3.5);

    // A disabled group returns false from select and keeps its option. Had the change gone
    // through, the sum would have dropped to 0 + 0.5 + 1 = 1.5.
    items[0].group()->setEnabled(false);
    EXPECT_FALSE(items[0].group()->select(0, QStringLiteral("0")));
    EXPECT_EQ(items[0].selectedOption()->question, QStringLiteral("Melhor"));
    EXPECT_EQ(QuizItem::sumAnswers(items), 3.5);
}

TEST(QuestionsReader, DocumentsHaveTheFormatTheReaderExpects) {
    for (const QString* data : {&KVSQuestions::DATA, &EATQuestions::DATA}) {
        // Each readNextStartElement goes one level deeper: plist, array, then the first dict. Only
        // that first item's layout is checked.
        QXmlStreamReader xml(*data);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("plist"));
        EXPECT_EQ(xml.attributes().value(QLatin1String("version")), QLatin1String("1.0"));
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("array"));
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("dict"));
        QStringList keys;
        // The call returns false at the end tag of the dict. Both branches consume the whole child
        // element; without the skip, the next call would look inside the value and could end the
        // loop at an end tag in there.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("key"))
                keys << xml.readElementText();
            else
                xml.skipCurrentElement();
        }
        EXPECT_EQ(keys, (QStringList{u"number"_s, u"question"_s, u"arrayAsk"_s, u"arrayValue"_s}));
    }
}

TEST(QuestionsReader, KvsItemTable) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(KVSQuestions::DATA);
    const std::pair<const char*, QStringList> table[] = {
        {"A", {u"0"_s, u"1"_s, u"2"_s}},
        {"B", {u"0"_s, u"1"_s, u"2"_s, u"3"_s}},
        {"C", {u"0"_s, u"1"_s, u"2"_s}},
        {"D", {u"0"_s, u"2"_s}},
        {"E", {u"0"_s, u"1"_s, u"2"_s}},
        {"F", {u"0"_s, u"1"_s, u"2"_s, u"3"_s}},
        {"G", {u"0"_s, u"1"_s}},
        {"H", {u"0"_s, u"1"_s}},
        {"I", {u"0"_s, u"1"_s}},
        {"J", {u"0"_s, u"1"_s, u"2"_s}},
        {"K", {u"33"_s, u"33"_s, u"33"_s, u"0"_s, u"0.5"_s, u"1"_s}},
        {"L", {u"0"_s, u"1"_s}},
        {"M", {u"0"_s, u"0.5"_s, u"1"_s}},
        {"N", {u"0"_s, u"1"_s, u"2"_s}},
        {"O", {u"0"_s, u"1"_s, u"2"_s}},
        {"P", {u"0"_s, u"0.5"_s, u"1"_s, u"2"_s}},
        {"Q", {u"0"_s, u"0.5"_s, u"1"_s}},
        {"R", {u"0"_s, u"1"_s}},
    };
    // Has to be an ASSERT: the loop uses i to index the table too, and a longer list would read
    // past its 18 rows.
    ASSERT_EQ(items.size(), 18);
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(table[i].first);
        EXPECT_EQ(items[i].number, QLatin1String(table[i].first));
        EXPECT_EQ(valuesOf(items[i]), table[i].second);
        EXPECT_FALSE(items[i].question.isEmpty());
    }
    // Index 10 is item K. Its three information lines come first, so the options that score begin
    // at index 3.
    const QuizItem& k = items[10];
    EXPECT_EQ(k.informationLines().size(), 3);
    EXPECT_TRUE(k.arrayAsk[3].label().startsWith(QStringLiteral("0.0 = ")));
    EXPECT_TRUE(k.arrayAsk[4].label().startsWith(QStringLiteral("0.5 = ")));
    EXPECT_TRUE(k.arrayAsk[5].label().startsWith(QStringLiteral("1.0 = ")));
}

TEST(QuestionsReader, EatItemTable) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(EATQuestions::DATA);
    ASSERT_EQ(items.size(), 10);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Numbers count from 1 and the list from 0, so items[9] is question 10.
        EXPECT_EQ(items[i].number, QString::number(i + 1));
        EXPECT_EQ(valuesOf(items[i]), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    }
    EXPECT_EQ(items[0].arrayAsk[0].label(), QStringLiteral("0.0 = Nenhum problema"));
    EXPECT_EQ(items[9].arrayAsk[4].label(), QStringLiteral("4.0 = Problema grave"));
}

// The texts go into mail bodies as they are: none may hold markup or a placeholder sign.
TEST(QuestionsReader, ContentTextsHoldNoMarkupOrPlaceholderSigns) {
    for (const QString* data : {&KVSQuestions::DATA, &EATQuestions::DATA}) {
        for (const QuizItem& item : QuestionsReader::parseQuestions(*data)) {
            QStringList texts{item.number, item.question};
            for (const QuizOption& o : item.arrayAsk)
                texts << o.question;
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString());
                // In a mail body < and & would be read as HTML, and an @ could pass for a
                // placeholder such as @answer1.
                EXPECT_FALSE(text.contains(u'<') || text.contains(u'&') || text.contains(u'@'));
                EXPECT_EQ(text, text.trimmed());
                EXPECT_FALSE(text.isEmpty());
            }
        }
    }
}

TEST(QuestionsReader, EatMailTemplateQuotesTheDocumentsQuestionsInOrder) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(EATQuestions::DATA);
    qsizetype from = 0;
    for (const QuizItem& item : items) {
        // The closing font tag marks the end of the placeholder, so question 1 cannot match if
        // @answer10 stands under it.
        const QString paragraph = QStringLiteral("<b>") + item.number + QStringLiteral(") ") + item.question +
                                  QStringLiteral("</b><br>\n@answer") + item.number +
                                  QStringLiteral("</font>");
        // The search starts at the previous hit and the new one must lie beyond it, so a paragraph
        // that is missing or out of order gives -1 and fails. After a miss, from is -1, which Qt
        // counts from the end of the text, so the following items fail too: look at the first one
        // reported.
        const qsizetype at = Email::EAT.indexOf(paragraph, from);
        EXPECT_GT(at, from) << item.number.toStdString();
        from = at;
    }
}

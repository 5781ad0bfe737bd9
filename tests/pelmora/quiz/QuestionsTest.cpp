#include "pelmora/model/EATQuestions.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/KVSQuestions.h"
#include "pelmora/model/QuestionsReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace pelmora;

namespace {

QString readFixture() {
    QFile file(QStringLiteral(PELMORA_TEST_DATA_DIR "/pelmora/quiz/fixture.plist"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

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
    EXPECT_EQ(valuesOf(items[0]), (QStringList{"0", "2"}));
    EXPECT_EQ(items[0].arrayAsk[1].question, QStringLiteral("Melhor"));
    EXPECT_EQ(items[1].number, QStringLiteral("G"));
    EXPECT_EQ(items[1].informationLines(), (QStringList{"Primeira marca", "Segunda marca"}));
    // A value missing from a broken document reads as empty and counts nothing.
    EXPECT_EQ(valuesOf(items[2]), (QStringList{"1", ""}));

    // One group per item, shared by its options, none between items.
    EXPECT_EQ(items[1].arrayAsk[0].group, items[1].arrayAsk[3].group);
    EXPECT_NE(items[0].group(), items[1].group());
}

TEST(QuestionsReader, OptionLabelsHaveOneDecimalAndInformationLinesStandAlone) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(readFixture());
    EXPECT_EQ(items[0].arrayAsk[0].label(), QStringLiteral("0.0 = Pior"));
    EXPECT_EQ(items[0].arrayAsk[1].label(), QStringLiteral("2.0 = Melhor"));
    EXPECT_EQ(items[1].arrayAsk[0].label(), QStringLiteral("Primeira marca"));
    EXPECT_EQ(items[1].arrayAsk[3].label(), QStringLiteral("0.5 = Uma"));
}

TEST(QuestionsReader, SumStopsAtTheFirstUnansweredItemAndLockedGroupsRefuseChanges) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(readFixture());
    EXPECT_FALSE(QuizItem::sumAnswers(items).has_value());
    items[0].group()->select(1, QStringLiteral("2"));
    items[1].group()->select(3, QStringLiteral("0.5"));
    items[2].group()->select(0, QStringLiteral("1"));
    EXPECT_EQ(QuizItem::sumAnswers(items), 3.5);

    items[0].group()->setEnabled(false);
    EXPECT_FALSE(items[0].group()->select(0, QStringLiteral("0")));
    EXPECT_EQ(items[0].selectedOption()->question, QStringLiteral("Melhor"));
    EXPECT_EQ(QuizItem::sumAnswers(items), 3.5);
}

TEST(QuestionsReader, DocumentsHaveTheFormatTheReaderExpects) {
    for (const QString* data : {&KVSQuestions::DATA, &EATQuestions::DATA}) {
        QXmlStreamReader xml(*data);
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("plist"));
        EXPECT_EQ(xml.attributes().value(QLatin1String("version")), QLatin1String("1.0"));
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("array"));
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), QLatin1String("dict"));
        QStringList keys;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("key"))
                keys << xml.readElementText();
            else
                xml.skipCurrentElement();
        }
        EXPECT_EQ(keys, (QStringList{"number", "question", "arrayAsk", "arrayValue"}));
    }
}

TEST(QuestionsReader, KvsItemTable) {
    const QList<QuizItem> items = QuestionsReader::parseQuestions(KVSQuestions::DATA);
    const std::pair<const char*, QStringList> table[] = {
        {"A", {"0", "1", "2"}},
        {"B", {"0", "1", "2", "3"}},
        {"C", {"0", "1", "2"}},
        {"D", {"0", "2"}},
        {"E", {"0", "1", "2"}},
        {"F", {"0", "1", "2", "3"}},
        {"G", {"0", "1"}},
        {"H", {"0", "1"}},
        {"I", {"0", "1"}},
        {"J", {"0", "1", "2"}},
        {"K", {"33", "33", "33", "0", "0.5", "1"}},
        {"L", {"0", "1"}},
        {"M", {"0", "0.5", "1"}},
        {"N", {"0", "1", "2"}},
        {"O", {"0", "1", "2"}},
        {"P", {"0", "0.5", "1", "2"}},
        {"Q", {"0", "0.5", "1"}},
        {"R", {"0", "1"}},
    };
    ASSERT_EQ(items.size(), 18);
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(table[i].first);
        EXPECT_EQ(items[i].number, QLatin1String(table[i].first));
        EXPECT_EQ(valuesOf(items[i]), table[i].second);
        EXPECT_FALSE(items[i].question.isEmpty());
    }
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
        EXPECT_EQ(items[i].number, QString::number(i + 1));
        EXPECT_EQ(valuesOf(items[i]), (QStringList{"0", "1", "2", "3", "4"}));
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
        const QString paragraph = QStringLiteral("<b>") + item.number + QStringLiteral(") ") + item.question +
                                  QStringLiteral("</b><br>\n@answer") + item.number +
                                  QStringLiteral("</font>");
        const qsizetype at = Email::EAT.indexOf(paragraph, from);
        EXPECT_GT(at, from) << item.number.toStdString();
        from = at;
    }
}

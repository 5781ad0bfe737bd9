/*
 * Follows the two-step scoring of the KVS questionnaire. Six screening items come first: 12 points
 * or more end on the evaluation at once, while 11 or less lock them and add twelve assessment
 * items whose points join the screening's in a total. SetUp() starts the shared questionnaire, and
 * screen() and assess() take it through one or both steps. The tests that go through several
 * scores build a fresh questionnaire for each, because a finished or locked one cannot begin the
 * screening anew.
 */
#include "QuizFixture.h"
#include "pelmora/views/KVS.h"
#include "support/RecordingShell.h"

using namespace pelmora;
using namespace Qt::StringLiterals;
using pelmora::test::QuizFixture;

namespace {

class KVSScoring : public QuizFixture {
protected:
    // Each test begins with the questions open and only the six screening items in the collection.
    void SetUp() override {
        QuizFixture::SetUp();
        kvs.startQuiz();
    }

    // Answers the screening to `screening` and calculates; the step-1 alert is dropped.
    void screen(double screening) {
        answerToSum(kvs.collection(), screening);
        kvs.calculate();
        notifications.clear();
    }

    // Screening then assessment, ending on the evaluation.
    void assess(double screening, double assessment) {
        screen(screening);
        // A screening of 12 or more never reaches step 2 and stops here. The assertion leaves only
        // this helper; the calling test carries on.
        ASSERT_EQ(kvs.step(), 2);
        // Starts at index 6, the first assessment item, because the six before it are locked.
        answerToSum(kvs.collection(), assessment, 6);
        kvs.calculate();
    }

    QStringList values() const {
        QStringList v;
        for (const EvaluationRow& row : kvs.evaluationData())
            v << row.lbl3;
        return v;
    }

    KVS kvs{services};
};

} // namespace

TEST_F(KVSScoring, ScreeningOfElevenOrLessAsksForTheAssessmentWithTheScreeningLocked) {
    // The highest screening score that still leads to the assessment.
    answerToSum(kvs.collection(), 11);
    kvs.calculate();
    expectOneAlert(QStringLiteral("Aviso"),
                   QStringLiteral("Seu escore: 11 pontos.\nÍndices menores ou iguais a 11 pontos podem "
                                  "representar desnutrição.\nPor favor, continue a avaliação."));
    EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
    EXPECT_EQ(kvs.step(), 2);
    EXPECT_TRUE(kvs.hasFirstScore());
    EXPECT_EQ(kvs.firstScore(), 11);
    // The loop below indexes 18 items, so a shorter list has to end the test here.
    ASSERT_EQ(kvs.collection().size(), 18);
    // Items 0 to 5 are the locked screening, 6 to 17 the new assessment.
    for (qsizetype i = 0; i < 18; ++i)
        EXPECT_EQ(kvs.collection()[i].group()->enabled(), i >= 6) << i;
    // Locking keeps the answers, which the mail and the total still need.
    EXPECT_TRUE(kvs.collection()[0].group()->hasSelection());

    // Now every one of the 18 items is needed.
    kvs.calculate();
    expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Favor responder todas as questões"));
    EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
}

// The message writes 9 and not 9.00, unlike the evaluation's values, and a score of 0 is written
// too.
TEST_F(KVSScoring, StepOneMessageWritesThePlainScore) {
    EXPECT_TRUE(KVS::stepOneMessage(9).startsWith(QStringLiteral("Seu escore: 9 pontos.\n")));
    EXPECT_TRUE(KVS::stepOneMessage(0).startsWith(QStringLiteral("Seu escore: 0 pontos.\n")));
}

TEST_F(KVSScoring, ScreeningOfTwelveOrMoreEndsAtOnce) {
    // The lowest score that ends the questionnaire and the highest possible one: 30 points in
    // total less 16 for the assessment leaves 14.
    for (double screening : {12.0, 14.0}) {
        KVS fresh{services};
        fresh.startQuiz();
        answerToSum(fresh.collection(), screening);
        fresh.calculate();
        EXPECT_TRUE(notifications.alerts().empty());
        const QString s = QString::number(screening, 'f', 2);
        EXPECT_EQ(fresh.currentState(), Questionnaire::EVALUATION);
        EXPECT_EQ(fresh.collection().size(), 6);
        EXPECT_FALSE(fresh.hasFirstScore());
        // The assessment was never asked, so it shows "--" and not "0.00", which would be a score.
        EXPECT_EQ(fresh.quizEvaluation(), QStringLiteral("--"));
        EXPECT_EQ(fresh.quizScore(), s);
        EXPECT_EQ(fresh.quizTotalEvaluation(), s);
        // The verdict comes from the screening alone here. Judged as a total, 12.00 would fall in
        // the range that the table of totals below calls MALNOURISHED.
        EXPECT_EQ(fresh.patientState(), KVS::NORMAL);
        EXPECT_FALSE(fresh.legendVisible());
        const QList<EvaluationRow> rows{{u"Avaliação"_s, u" (máximo de 16 pontos)"_s, u"--"_s},
                                        {u"Escore de controle"_s, u""_s, s},
                                        {u"Avaliação total"_s, u" (máximo de 30 pontos)"_s, s}};
        EXPECT_EQ(fresh.evaluationData(), rows);
    }
}

// The rows sit half a point apart around both limits: 23.50 is AT_RISK and 24.00 NORMAL, 17.00 is
// AT_RISK and 16.50 MALNOURISHED.
TEST_F(KVSScoring, TotalsGiveTheirVerdicts) {
    struct Case {
        // The screenings are all 11 or less, since a higher one would end before the assessment.
        // The total is their sum: 11 and 12.5 give "23.50".
        double screening, assessment;
        const char* evaluation;
        const char* score;
        const char* total;
        QString verdict;
    };
    const Case cases[] = {
        {11, 12.5, "12.50", "11.00", "23.50", KVS::AT_RISK},
        {11, 13, "13.00", "11.00", "24.00", KVS::NORMAL},
        {11, 6, "6.00", "11.00", "17.00", KVS::AT_RISK},
        {11, 5.5, "5.50", "11.00", "16.50", KVS::MALNOURISHED},
        {5, 3.5, "3.50", "5.00", "8.50", KVS::MALNOURISHED},
        {0, 0, "0.00", "0.00", "0.00", KVS::MALNOURISHED},
        {11, 16, "16.00", "11.00", "27.00", KVS::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        KVS fresh{services};
        fresh.startQuiz();
        answerToSum(fresh.collection(), c.screening);
        // The first calculation opens the assessment, the second one scores it.
        fresh.calculate();
        answerToSum(fresh.collection(), c.assessment, 6);
        fresh.calculate();
        EXPECT_EQ(fresh.currentState(), Questionnaire::EVALUATION);
        EXPECT_EQ(fresh.quizEvaluation(), QLatin1String(c.evaluation));
        EXPECT_EQ(fresh.quizScore(), QLatin1String(c.score));
        EXPECT_EQ(fresh.quizTotalEvaluation(), QLatin1String(c.total));
        // score() is the assessment's part only: 12.5 in the first row, where the total is 23.50.
        EXPECT_DOUBLE_EQ(fresh.score(), c.assessment);
        EXPECT_EQ(fresh.patientState(), c.verdict);
        EXPECT_EQ(fresh.legendVisible(), c.verdict != KVS::NORMAL);
        // Guards the indexing of the rows below.
        ASSERT_EQ(fresh.evaluationData().size(), 3);
        EXPECT_EQ(fresh.evaluationData()[0].lbl1, QStringLiteral("Avaliação"));
        EXPECT_EQ(fresh.evaluationData()[2].lbl2, QStringLiteral(" (máximo de 30 pontos)"));
    }
}

TEST_F(KVSScoring, AnUnansweredItemStopsTheCheckAndChangesNothing) {
    const QList<QuizItem>& items = kvs.collection();
    // Item 2 is left out. The others get "0", a real answer, so the refusal is about a missing
    // choice and not about a low sum.
    for (int i : {0, 1, 3, 4, 5})
        answer(items[i], QStringLiteral("0"));
    kvs.calculate();
    expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Favor responder todas as questões"));
    EXPECT_EQ(kvs.step(), 1);
    EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
    EXPECT_EQ(kvs.collection().size(), 6);
    // Still open for changes: the refused calculation has not locked the screening.
    EXPECT_TRUE(kvs.collection()[5].group()->enabled());
    EXPECT_TRUE(kvs.evaluationData().isEmpty());
}

TEST_F(KVSScoring, CalculatingAgainAfterGoingBackUsesTheChangedAnswers) {
    // 9 + 10 = 19, with both steps done.
    assess(9, 10);
    EXPECT_EQ(kvs.quizTotalEvaluation(), QStringLiteral("19.00"));
    kvs.setState(Questionnaire::QUIZ);
    // The screening stays locked; an assessment answer changes.
    EXPECT_FALSE(kvs.collection()[0].group()->select(0, QStringLiteral("0")));
    // The two changes are made without knowing what assess() had chosen there, so the new sum is
    // worked out below from the answers themselves.
    answer(kvs.collection()[17], QStringLiteral("0"));
    answer(kvs.collection()[15], QStringLiteral("2"));
    kvs.calculate();
    // Step 2 is already open, so calculating again does not repeat the screening's message.
    EXPECT_TRUE(notifications.alerts().empty());
    EXPECT_EQ(kvs.currentState(), Questionnaire::EVALUATION);
    EXPECT_EQ(kvs.quizScore(), QStringLiteral("9.00"));
    // All 18 answers less the locked 9 of the screening. The sum is dereferenced directly, which
    // holds because every item has an answer by now.
    const double assessment = *QuizItem::sumAnswers(kvs.collection()) - 9;
    EXPECT_EQ(kvs.quizEvaluation(), QString::number(assessment, 'f', 2));
    EXPECT_EQ(kvs.quizTotalEvaluation(), QString::number(9 + assessment, 'f', 2));
}

TEST_F(KVSScoring, ScreeningThatEndedCanBeLoweredIntoTheAssessmentAfterGoingBack) {
    // 12 ends at step 1, so the screening is not locked and can still be changed.
    screen(12);
    EXPECT_EQ(kvs.currentState(), Questionnaire::EVALUATION);
    kvs.setState(Questionnaire::QUIZ);
    // Brings the screening down to 11 or less, which opens the assessment as it would the first
    // time.
    answer(kvs.collection()[1], QStringLiteral("0"));
    kvs.calculate();
    EXPECT_EQ(kvs.step(), 2);
    EXPECT_EQ(kvs.collection().size(), 18);
    EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
}

TEST_F(KVSScoring, PhoneActionBarFollowsTheState) {
    EXPECT_EQ(kvs.phoneActionBarBackground(), QStringLiteral("info"));
    // 13 ends at once, so the bar is read on the evaluation.
    screen(13);
    EXPECT_EQ(kvs.phoneActionBarBackground(), QStringLiteral("infoPadding"));
}

TEST_F(KVSScoring, GoBackAsksTheShellForTheMainMenu) {
    // The shell is not handed to the questionnaire; its being there is enough for goBack() to
    // reach it.
    pelmora::test::RecordingShell shell;
    kvs.goBack();
    EXPECT_EQ(shell.toggles, 1);
    EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
}

// The layout starts its fade to the evaluation first and then receives the rows.
TEST_F(KVSScoring, TheEvaluationStateComesBeforeItsRows) {
    // Starts as true so that the test also fails if the signal for the evaluation never comes.
    bool rowsWhenStateChanged = true;
    // The handler writes to a local variable but stays connected as long as the questionnaire
    // lives, so the state must not change once the test body has ended.
    QObject::connect(&kvs, &Questionnaire::stateChanged, [&](const QString& state) {
        if (state == Questionnaire::EVALUATION)
            rowsWhenStateChanged = !kvs.evaluationData().isEmpty();
    });
    screen(12);
    EXPECT_FALSE(rowsWhenStateChanged);
    // The rows have arrived by the time the calculation returns.
    EXPECT_EQ(kvs.evaluationData().size(), 3);
}

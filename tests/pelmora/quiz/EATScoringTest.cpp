/*
 * Checks how the EAT questionnaire turns the sum of its answers into a value, a verdict and the
 * attention notice, and that it refuses to score while an item is open. A single instance goes
 * through all the score rows, so the table also covers going back and calculating again.
 */
#include "QuizFixture.h"
#include "pelmora/views/EAT.h"

using namespace pelmora;
using namespace Qt::StringLiterals;
using pelmora::test::QuizFixture;

namespace {
class EATScoring : public QuizFixture {
protected:
    EAT eat{services};
};
} // namespace

TEST_F(EATScoring, ScoreVerdictAndAttentionNotice) {
    struct Case {
        int score;
        const char* value;
        QString verdict;
    };
    const Case cases[] = {
        {0, "0.00", QStringLiteral("--")},
        {2, "2.00", QStringLiteral("--")},
        {3, "3.00", EAT::AT_RISK},
        {40, "40.00", EAT::AT_RISK},
        // Back below the threshold, twice: the notice stays removed.
        {2, "2.00", QStringLiteral("--")},
        {2, "2.00", QStringLiteral("--")},
    };
    eat.startQuiz();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The row before ended on the evaluation; the questions have to be open again before the
        // new answers.
        eat.setState(Questionnaire::QUIZ);
        answerToSum(eat.collection(), c.score);
        eat.calculate();
        EXPECT_EQ(eat.currentState(), Questionnaire::EVALUATION);
        EXPECT_EQ(eat.score(), c.score);
        const QList<EvaluationRow> rows{
            {u"Avaliação"_s, u" (máximo de 40 pontos)"_s, QLatin1String(c.value)}};
        EXPECT_EQ(eat.evaluationData(), rows);
        EXPECT_EQ(eat.patientState(), c.verdict);
        // The notice and the verdict share the threshold: 2 shows neither, 3 shows both.
        EXPECT_EQ(eat.attentionVisible(), c.score >= 3);
    }
    EXPECT_TRUE(notifications.alerts().empty());
}

TEST_F(EATScoring, AllTenItemsAreNeeded) {
    eat.startQuiz();
    // Answers items 0 to 8 and leaves the tenth open.
    answerToSum(eat.collection(), 4, 0, 9);
    eat.calculate();
    expectOneAlert(QStringLiteral("Aviso"), QStringLiteral("Favor responder todas as questões"));
    EXPECT_EQ(eat.currentState(), Questionnaire::QUIZ);
    EXPECT_TRUE(eat.evaluationData().isEmpty());
}

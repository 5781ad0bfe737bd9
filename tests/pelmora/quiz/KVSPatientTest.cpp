// The nutritional-assessment questionnaire's weight and height: the calculator's adult bounds
// before the questions start and before scoring, and the weight mailed with a decimal comma.
#include "QuizFixture.h"
#include "pelmora/model/BodyLimits.h"
#include "pelmora/views/KVS.h"

using namespace pelmora;
using pelmora::test::QuizFixture;

namespace {

class KVSPatient : public QuizFixture {};

} // namespace

TEST_F(KVSPatient, WeightAndHeightOutsideTheBoundsKeepTheQuestionsAndTheScoreAway) {
    const QString metres = BodyLimits::heightInMetresMessage();
    const QString height = BodyLimits::heightOutOfBoundsMessage();
    const QString weight = BodyLimits::weightOutOfBoundsMessage();
    // The accepted rows include both ends of the bounds, 25 and 300 kg, 120 and 230 cm; the
    // refused ones lie just outside, such as 24,9 and 231.
    const struct {
        const char* weight;
        const char* height;
        // Null for an accepted row. Otherwise it points at one of the three texts above, which
        // therefore have to be declared before the table. A height such as "1,6" gets the message
        // about metres, while a plain "16" gets the one about the bounds.
        const QString* refusal;
        // The mailed texts are read for accepted rows only, so the refused ones leave them empty.
        const char* mailedWeight;
        const char* mailedHeight;
    } cases[] = {
        {"", "", nullptr, "--kg", "--cm"},
        {"70", "165", nullptr, "70kg", "165cm"},
        {"70.55", "165", nullptr, "70,55kg", "165cm"},
        {"70,55", "165", nullptr, "70,55kg", "165cm"},
        {"25", "120", nullptr, "25kg", "120cm"},
        {"300", "230", nullptr, "300kg", "230cm"},
        {"24,9", "165", &weight, "", ""},
        {"300,5", "165", &weight, "", ""},
        {"1,68", "", &weight, "", ""},
        {"", "119", &height, "", ""},
        {"", "231", &height, "", ""},
        {"", "16", &height, "", ""},
        {"", "1,6", &metres, "", ""},
        {"", "1.7", &metres, "", ""},
        // The weight is named first when both are wrong.
        {"500", "1,6", &weight, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " kg / " + c.height + " cm");
        // A new questionnaire for each row, since an accepted row ends on the evaluation.
        KVS kvs{services};
        kvs.setPatientWeight(QString::fromLatin1(c.weight));
        kvs.setPatientHeight(QString::fromLatin1(c.height));
        // From here on, only alerts raised by starting or scoring count.
        notifications.clear();
        kvs.startQuiz();
        if (c.refusal) {
            expectOneAlert(QStringLiteral("Aviso"), *c.refusal);
            EXPECT_EQ(kvs.currentState(), Questionnaire::START);
            // Typed, or changed later while the questions are shown: scoring refuses it too.
            kvs.setState(Questionnaire::QUIZ);
            // 12 answers the whole screening and would end on the evaluation, so nothing but the
            // weight or height can stop the scoring.
            answerToSum(kvs.collection(), 12);
            kvs.calculate();
            expectOneAlert(QStringLiteral("Aviso"), *c.refusal);
            EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
            EXPECT_TRUE(kvs.evaluationData().isEmpty());
            // A refused row has no evaluation and so no mail to look at.
            continue;
        }
        EXPECT_TRUE(notifications.alerts().empty());
        EXPECT_EQ(kvs.currentState(), Questionnaire::QUIZ);
        answerToSum(kvs.collection(), 12);
        kvs.calculate();
        ASSERT_EQ(kvs.currentState(), Questionnaire::EVALUATION);
        const QString b = kvs.composeEmail().body;
        // "70.55" and "70,55" both come out as "70,55kg", and an empty weight as "--kg".
        EXPECT_EQ(lineAfter(b, QStringLiteral("Peso:")), QLatin1String(c.mailedWeight));
        EXPECT_EQ(lineAfter(b, QStringLiteral("Altura:")), QLatin1String(c.mailedHeight));
    }
}

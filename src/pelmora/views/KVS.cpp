/*
 * Scores the questionnaire in one or two steps and turns the result into evaluation rows, a
 * verdict and a mail body. The items are split into a screening list and an assessment list, and
 * only the first is put up at the start. calculate checks the body values, then sums the answers:
 * a high screening score is evaluated at once, a low one extends the collection and waits for
 * another calculate. The texts that showEvaluation stores are what composeEmail fills in, so the
 * mail's scores are those of the latest evaluation.
 */
#include "pelmora/views/KVS.h"

#include "pelmora/AppServices.h"
#include "pelmora/model/BodyLimits.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/KVSQuestions.h"
#include "pelmora/model/QuestionsReader.h"
#include "pelmora/views/popups/Alert.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcKvs, "pelmora.kvs")

namespace pelmora {

namespace {
// Has to match the number of items parseQuestions puts into collectionA_: calculate uses it as the
// test for an unextended collection, as the limit for locking and as the index of the first
// assessment item.
constexpr int screeningItems = 6;
const QString ordinaryFont =
    QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\">");
} // namespace

KVS::KVS(const AppServices& services, QObject* parent) : Questionnaire(Section::KVS, services, parent) {
    parseQuestions();
}

void KVS::setPatientWeight(const QString& text) {
    patientWeight_ = onWeightInput(text);
}

// Works on a copy and replaces every point, not just the first; text that already has a comma
// passes through unchanged.
QString KVS::onWeightInput(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('.'), QLatin1Char(','));
}

void KVS::setPatientHeight(const QString& text) {
    patientHeight_ = text;
}

void KVS::parseQuestions() {
    collectionA_.clear();
    collectionB_.clear();
    // The split is a string comparison, so "A" to "F" are screening items and "G" onwards are
    // assessment items. A longer number such as "F1" sorts after "F" and would land in the second
    // list.
    for (const QuizItem& item : QuestionsReader::parseQuestions(KVSQuestions::DATA))
        (item.number <= QLatin1String("F") ? collectionA_ : collectionB_) << item;
    setCollection(collectionA_);
    score_ = 0;
    firstScore_ = 0;
}

QString KVS::stepOneMessage(int screening) {
    return QStringLiteral("Seu escore: ") + QString::number(screening) +
           QStringLiteral(" pontos.\nÍndices menores ou iguais a 11 pontos podem representar desnutrição.\n"
                          "Por favor, continue a avaliação.");
}

// Height is looked at only when the weight passed, so at most one alert appears for each attempt.
bool KVS::checkPatient() const {
    std::optional<QString> refusal;
    if (!patientWeight_.isEmpty())
        refusal = BodyLimits::weightRefusal(patientWeight_);
    if (!refusal && !patientHeight_.isEmpty())
        refusal = BodyLimits::heightRefusal(patientHeight_);
    if (refusal)
        Alert::show(WARNING_TITLE, *refusal);
    return !refusal;
}

void KVS::calculate() {
    if (!checkPatient())
        return;
    const std::optional<double> sum = checkAndSum();
    if (!sum)
        return;
    score_ = *sum;
    if (step_ == 1) {
        // The threshold is tested on the rounded score: 11.4 becomes 11 and leads to step 2, while
        // 11.5 becomes 12 and is evaluated straight away.
        const int screening = static_cast<int>(std::lround(score_));
        if (screening > 11) {
            hasFirstScore_ = false;
            showEvaluation(score_);
            return;
        }
        Alert::show(WARNING_TITLE, stepOneMessage(screening));
        // The size test keeps the assessment items from being appended to a collection that
        // already has them.
        if (collection().size() == screeningItems)
            setCollection(collectionA_ + collectionB_);
        step_ = 2;
        hasFirstScore_ = true;
        firstScore_ = screening;
        // firstScore_ is now fixed and gets subtracted from later sums, so the answers behind it
        // must not change any more.
        for (qsizetype i = 0; i < screeningItems && i < collection().size(); ++i)
            if (AnswerGroup* group = collection()[i].group())
                group->setEnabled(false);
        if (collection().size() > screeningItems)
            Q_EMIT workContinuesAt(screeningItems);
        return;
    }
    // In step 2 the sum covers both parts. With a screening score of 9 and a sum of 20.5, score_
    // becomes 11.5 and the total passed on is 20.5 again.
    score_ = *sum - firstScore_;
    showEvaluation(firstScore_ + score_);
}

void KVS::showEvaluation(double total) {
    setState(EVALUATION);
    if (hasFirstScore_) {
        quizEvaluation_ = twoDecimals(score_);
        quizScore_ = twoDecimals(firstScore_);
    } else {
        quizEvaluation_ = QStringLiteral("--");
        quizScore_ = twoDecimals(total);
    }
    quizTotalEvaluation_ = twoDecimals(total);
    QString verdict;
    // Without a second step the verdict is normal whatever the total. Otherwise 24 is normal, 23.5
    // and 17 are both at risk, and 16.5 is malnourished.
    if (!hasFirstScore_ || total > 23.5)
        verdict = NORMAL;
    else if (total >= 17)
        verdict = AT_RISK;
    else
        verdict = MALNOURISHED;
    legendVisible_ = verdict != NORMAL;
    setEvaluation(
        {{QStringLiteral("Avaliação"), QStringLiteral(" (máximo de 16 pontos)"), quizEvaluation_},
         {QStringLiteral("Escore de controle"), QString(), quizScore_},
         {QStringLiteral("Avaliação total"), QStringLiteral(" (máximo de 30 pontos)"), quizTotalEvaluation_}},
        verdict);
}

MailContent KVS::composeEmail() const {
    QString answers;
    for (const QuizItem& item : collection()) {
        QString question = Email::escape(item.question);
        for (const QString& line : item.informationLines())
            question += QStringLiteral("<br>") + Email::escape(line);
        const QuizOption* chosen = item.selectedOption();
        answers += QStringLiteral("<p>") + ordinaryFont + QStringLiteral("<b>") + question +
                   QStringLiteral("</b></font><br>\n") + ordinaryFont +
                   (chosen ? Email::escape(chosen->label()) : QStringLiteral("--")) +
                   QStringLiteral("</font></p>\n");
    }
    QString body = Email::KVS;
    // The answers go in just before the last closing body tag, or at the very end when the
    // template has none.
    const qsizetype end = body.lastIndexOf(QStringLiteral("</body>"));
    body.insert(end >= 0 ? end : body.size(), answers);

    replacePatient(body);
    // Only a body within the bounds is mailed; scoring refuses any other before an evaluation.
    const QString weight = BodyLimits::weightRefusal(patientWeight_) ? QString() : patientWeight_;
    const QString height = BodyLimits::heightRefusal(patientHeight_) ? QString() : patientHeight_;
    // A refused value and an empty one both arrive here as an empty string, so orDashes treats
    // them alike before the unit is added.
    Email::replaceFirst(body, QStringLiteral("@weight"), orDashes(weight) + QStringLiteral("kg"));
    Email::replaceFirst(body, QStringLiteral("@height"), orDashes(height) + QStringLiteral("cm"));
    Email::replaceFirst(body, QStringLiteral("@quizTotalEvaluation"), quizTotalEvaluation_);
    Email::replaceFirst(body, QStringLiteral("@quizScore"), quizScore_);
    Email::replaceFirst(body, QStringLiteral("@quizEvaluation"), quizEvaluation_);
    Email::replaceFirst(body, QStringLiteral("@alert"), patientState());
    return {MailContent::subjectFor(Section::KVS, services().today()), body};
}

void KVS::onSendFailed(const std::exception& error) {
    qCWarning(lcKvs).noquote().nospace() << "e: " << error.what();
}

} // namespace pelmora

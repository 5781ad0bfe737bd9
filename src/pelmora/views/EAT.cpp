/*
 * Turns the ten answers of a swallowing questionnaire into a score, a verdict and a mail body. The
 * constructor loads the items, calculate() stores the score and moves to the evaluation, and
 * composeEmail() reads that stored score, so it has to run after calculate().
 */
#include "pelmora/views/EAT.h"

#include "pelmora/AppServices.h"
#include "pelmora/model/EATQuestions.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/QuestionsReader.h"

#include <cmath>

namespace pelmora {

EAT::EAT(const AppServices& services, QObject* parent) : Questionnaire(Section::EAT, services, parent) {
    parseQuestions();
}

void EAT::parseQuestions() {
    setCollection(QuestionsReader::parseQuestions(EATQuestions::DATA));
}

// Without a sum from checkAndSum() the previous score and state stay untouched. A sum of 3 turns
// the notice on and gives the AT_RISK verdict; 2 gives "--".
void EAT::calculate() {
    const std::optional<double> sum = checkAndSum();
    if (!sum)
        return;
    score_ = static_cast<int>(std::lround(*sum));
    setState(EVALUATION);
    attentionVisible_ = score_ >= 3;
    setEvaluation(
        {{QStringLiteral("Avaliação"), QStringLiteral(" (máximo de 40 pontos)"), twoDecimals(score_)}},
        attentionVisible_ ? AT_RISK : QStringLiteral("--"));
}

MailContent EAT::composeEmail() const {
    QString body = Email::EAT;
    replacePatient(body);
    Email::replaceFirst(body, QStringLiteral("@alert"), patientState());
    Email::replaceFirst(body, QStringLiteral("@score"), twoDecimals(score_));
    // Placeholders count from 1 and the collection from 0, so "@answer1" takes item 0.
    for (qsizetype n = 1; n <= collection().size(); ++n) {
        const QuizOption* chosen = collection()[n - 1].selectedOption();
        Email::replaceFirst(body, QStringLiteral("@answer") + QString::number(n),
                            chosen ? Email::escape(chosen->label()) : QStringLiteral("--"));
    }
    return {MailContent::subjectFor(Section::EAT, services().today()), body};
}

} // namespace pelmora

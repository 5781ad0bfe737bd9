#pragma once

#include "pelmora/views/Questionnaire.h"

namespace pelmora {

// The nutritional-assessment questionnaire's logic. Step 1 scores the six screening items; a
// screening score of 11 or less asks for the twelve assessment items too (step 2), with the
// screening answers locked and kept. The evaluation shows the assessment, the screening and the
// total scores and a verdict on the total.
class KVS : public Questionnaire {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("Estado nutricional normal");
    static inline const QString AT_RISK = QStringLiteral("Sob risco de desnutrição");
    static inline const QString MALNOURISHED = QStringLiteral("Desnutrido");

    explicit KVS(const AppServices& services, QObject* parent = nullptr);

    QString patientWeight() const { return patientWeight_; }
    QString patientHeight() const { return patientHeight_; }
    // Kept with a decimal comma, whichever separator was typed.
    void setPatientWeight(const QString& text);
    void setPatientHeight(const QString& text);
    // The weight field's filter: its decimal point becomes a comma ("70.5" -> "70,5").
    static QString onWeightInput(const QString& text);

    const QList<QuizItem>& collectionA() const { return collectionA_; }
    const QList<QuizItem>& collectionB() const { return collectionB_; }
    int step() const { return step_; }
    double score() const { return score_; }
    int firstScore() const { return firstScore_; }
    bool hasFirstScore() const { return hasFirstScore_; }
    QString quizEvaluation() const { return quizEvaluation_; }
    QString quizScore() const { return quizScore_; }
    QString quizTotalEvaluation() const { return quizTotalEvaluation_; }
    // The band legend is shown for every verdict but the normal one.
    bool legendVisible() const { return legendVisible_; }

    // Reads the content document into the screening and assessment lists.
    void parseQuestions();
    void calculate() override;
    MailContent composeEmail() const override;

    static QString stepOneMessage(int screening);

protected:
    // A weight or height typed outside the adult bounds is refused with an alert; empty is allowed.
    bool checkPatient() const override;
    // Writes "e: " and the failure's message to the log.
    void onSendFailed(const std::exception& error) override;

private:
    void showEvaluation(double total);

    QString patientWeight_;
    QString patientHeight_;
    QList<QuizItem> collectionA_;
    QList<QuizItem> collectionB_;
    int step_ = 1;
    double score_ = 0;
    int firstScore_ = 0;
    bool hasFirstScore_ = false;
    QString quizEvaluation_;
    QString quizScore_;
    QString quizTotalEvaluation_;
    bool legendVisible_ = false;
};

} // namespace pelmora

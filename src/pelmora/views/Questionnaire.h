#pragma once

#include "pelmora/model/EvaluationRow.h"
#include "pelmora/model/MailContent.h"
#include "pelmora/model/QuizItem.h"
#include "pelmora/views/components/ResultHandOff.h"

#include <QList>
#include <QObject>
#include <QString>
#include <exception>
#include <optional>

namespace pelmora {

// What the two questionnaire screens share: the patient's identification and date of birth with
// its rules, the age, the states "start", "quiz" and "evaluation", the items shown, and the
// evaluation rows with the verdict. KVS and EAT add their scoring and their mail.
class Questionnaire : public QObject {
    Q_OBJECT
public:
    static inline const QString START = QStringLiteral("start");
    static inline const QString QUIZ = QStringLiteral("quiz");
    static inline const QString EVALUATION = QStringLiteral("evaluation");
    // The sex selector's captions; anything but MASC counts as female.
    static inline const QString MASC = QStringLiteral("Masc");
    static inline const QString FEM = QStringLiteral("Fem");
    static inline const QString WARNING_TITLE = QStringLiteral("Aviso");
    static inline const QString INVALID_DATE = QStringLiteral("Coloque uma data válida.");
    static inline const QString UNANSWERED = QStringLiteral("Favor responder todas as questões");

    // The section names the saved message; the services give the date and the ways out.
    Questionnaire(Section section, const AppServices& services, QObject* parent = nullptr);

    // ---- Patient ----
    QString patientName() const { return patientName_; }
    QString patientSex() const { return patientSex_; }
    void setPatientName(const QString& text);
    void setPatientSex(const QString& caption);

    QString birthDateStr() const { return birthDateStr_; }
    QString birthMonthStr() const { return birthMonthStr_; }
    QString birthYearStr() const { return birthYearStr_; }
    int birthDate() const { return birthDate_; }
    int birthMonth() const { return birthMonth_; }
    int birthYear() const { return birthYear_; }
    // Whole years from the date of birth to the device's date; empty until a full date was read.
    QString age() const { return age_; }

    // Every text change of the day, month and year fields. Empty or "0" in the day and month
    // fields, and fewer than four characters in the year, do nothing yet. A value out of range, a
    // date not on the calendar (31/4, 29/2/2023) or one still to come empties all three fields and
    // the age, and shows "Coloque uma data válida.".
    void onChangedBirthDate(const QString& text);
    void onChangedBirthMonth(const QString& text);
    void onChangedBirthYear(const QString& text);

    // ---- Screen ----
    QString currentState() const { return state_; }
    void setState(const QString& name);
    // To the questions, once the patient's data pass checkPatient.
    void startQuiz();
    // Opens the main menu over the screen.
    void goBack();
    // The action bar's decoration on phones: "infoPadding" in "evaluation", "info" elsewhere.
    QString phoneActionBarBackground() const;

    const QList<QuizItem>& collection() const { return collection_; }
    const QList<EvaluationRow>& evaluationData() const { return evaluationData_; }
    // The verdict that lblPatientState shows.
    QString patientState() const { return patientState_; }

    // Scores the items shown; see each questionnaire.
    virtual void calculate() = 0;
    // The result mail for the evaluation on screen.
    virtual MailContent composeEmail() const = 0;
    // Composes the mail, writes it to the mail log and sends it with a new interface; a tap while
    // one is under way does nothing, and without a composer the user gets the other ways out. A
    // failed send leaves the screen as it was and goes to onSendFailed.
    void sendEmail();
    // Puts the evaluation's result on the clipboard: the mail's lines as plain text, and its HTML.
    void copyResult();
    // The mail's hand-off and the clipboard, which the evaluation's layout follows.
    ResultHandOff* resultHandOff() const { return handOff_; }
    // The date and the documents folder that the result's PDF and printout take.
    const AppServices& services() const { return services_; }

Q_SIGNALS:
    void stateChanged(const QString& state);
    // A field's text or number changed from here (a refused field was emptied) or the age changed.
    void patientChanged();
    void collectionChanged();
    void evaluationChanged();
    // The user's work goes on at the item of this index: the first unanswered one after the
    // "unanswered" alert, or the first of the items a step has just added.
    void workContinuesAt(int itemIndex);

protected:
    // Sum of the selected values of the items shown, or none after the "unanswered" alert.
    std::optional<double> checkAndSum();
    void setCollection(const QList<QuizItem>& items);
    void setEvaluation(const QList<EvaluationRow>& rows, const QString& verdict);
    // Replaces "@name", "@sex", "@birthdate" and "@age" in a mail body, typed values escaped.
    void replacePatient(QString& body) const;
    // A typed value as a mail body takes it: escaped, or "--" when empty.
    static QString orDashes(const QString& text);
    // The patient's typed data before the questions start and before scoring: false after the
    // alert of what is refused. Nothing is checked by default.
    virtual bool checkPatient() const;
    // A send that failed; the screen stays as it was. Nothing is written by default.
    virtual void onSendFailed(const std::exception& error);
    // A score written with exactly two decimals and a point ("8.50").
    static QString twoDecimals(double value);

private:
    enum class Field { Day, Month, Year };
    void onChangedDayOrMonth(Field field, const QString& text, int max);
    void refuse();
    // True when the field shows the number read from it (not one kept from before it was emptied).
    bool fieldShown(Field field) const;
    void computeAge();

    const AppServices& services_;
    ResultHandOff* handOff_;
    QString patientName_;
    QString patientSex_ = MASC;
    QString birthDateStr_;
    QString birthMonthStr_;
    QString birthYearStr_;
    int birthDate_ = 0;
    int birthMonth_ = 0;
    int birthYear_ = 0;
    QString age_;
    QString state_ = START;
    QList<QuizItem> collection_;
    QList<EvaluationRow> evaluationData_;
    QString patientState_;
};

} // namespace pelmora

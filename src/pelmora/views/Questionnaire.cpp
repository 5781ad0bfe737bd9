/*
 * Turns the typed day, month and year into an age, keeps the quiz state, the items and the
 * evaluation, and passes the composed mail to the hand-off. Each date field has its raw text and
 * its last accepted number; computeAge() runs after each accepted number, and refuse() clears
 * texts, numbers and age together. State, items and evaluation are stored before their signal goes
 * out, so a slot that reads them back gets the new values. Subclasses supply calculate() and
 * composeEmail().
 */
#include "pelmora/views/Questionnaire.h"

#include "pelmora/AppServices.h"
#include "pelmora/model/AnswerGroup.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/NumberText.h"
#include "pelmora/util/EmailLog.h"
#include "pelmora/views/Shell.h"
#include "pelmora/views/popups/Alert.h"

#include <algorithm>

namespace pelmora {

namespace {

// The leading digits as a whole number, 0 when the text does not start with one. Capped, so a
// long run of digits cannot overflow; anything that large is out of range anyway.
int leadingNumber(const QString& text) {
    const double value = NumberText::leadingInteger(text).value_or(0.0);
    return static_cast<int>(std::min(value, 1.0e6));
}

} // namespace

// The services are kept by reference and must outlive the questionnaire.
Questionnaire::Questionnaire(Section section, const AppServices& services, QObject* parent)
    : QObject(parent), services_(services), handOff_(new ResultHandOff(section, services, this)) {}

void Questionnaire::setPatientName(const QString& text) {
    patientName_ = text;
}

void Questionnaire::setPatientSex(const QString& caption) {
    patientSex_ = caption;
}

void Questionnaire::onChangedBirthDate(const QString& text) {
    onChangedDayOrMonth(Field::Day, text, 31);
}

void Questionnaire::onChangedBirthMonth(const QString& text) {
    onChangedDayOrMonth(Field::Month, text, 12);
}

void Questionnaire::onChangedDayOrMonth(Field field, const QString& text, int max) {
    (field == Field::Day ? birthDateStr_ : birthMonthStr_) = text;
    // Empty, or a leading zero still being typed: the number keeps its last valid value.
    if (text.isEmpty() || text == QLatin1String("0"))
        return;
    // "05" reads as 5 and is accepted; text that does not start with a number reads as 0 and is
    // refused.
    const int value = leadingNumber(text);
    if (value < 1 || value > max) {
        refuse();
        return;
    }
    (field == Field::Day ? birthDate_ : birthMonth_) = value;
    computeAge();
}

void Questionnaire::onChangedBirthYear(const QString& text) {
    birthYearStr_ = text;
    // A shortened year leaves birthYear_ and the age as they were; fieldShown() then reports the
    // year as not shown.
    if (text.size() < 4)
        return;
    const int value = leadingNumber(text);
    const int current = services_.today().year();
    // Both ends are allowed: with 2024 as the current year, 1924 and 2024 pass, 1923 and 2025 are
    // refused.
    if (value < current - 100 || value > current) {
        refuse();
        return;
    }
    birthYear_ = value;
    computeAge();
}

void Questionnaire::refuse() {
    // The whole date goes: a refused field never leaves a half-date to be shown or mailed.
    birthDate_ = 0;
    birthMonth_ = 0;
    birthYear_ = 0;
    birthDateStr_.clear();
    birthMonthStr_.clear();
    birthYearStr_.clear();
    age_.clear();
    // All is cleared by now, so a listener that writes the empty texts back into the fields only
    // reaches the early returns of the change handlers and causes no second refusal.
    Q_EMIT patientChanged();
    Alert::show(WARNING_TITLE, INVALID_DATE);
}

// Judged by the text alone: after "15" is erased, birthDate_ is still 15 but the day counts as not
// shown.
bool Questionnaire::fieldShown(Field field) const {
    switch (field) {
    case Field::Day:
        return !birthDateStr_.isEmpty() && birthDateStr_ != QLatin1String("0");
    case Field::Month:
        return !birthMonthStr_.isEmpty() && birthMonthStr_ != QLatin1String("0");
    case Field::Year:
        return birthYearStr_.size() >= 4;
    }
    return false;
}

void Questionnaire::computeAge() {
    // A day the month never has (31/4, 30/2) is refused as soon as both are typed; 29/2 waits for
    // the year. Only what the fields show is judged, not a number kept from an emptied field.
    const bool dayAndMonth =
        birthDate_ > 0 && birthMonth_ > 0 && fieldShown(Field::Day) && fieldShown(Field::Month);
    // 2000 is a leap year, so February has 29 days here: 30/2 is refused at once, while 29/2 goes
    // on to the check with the real year.
    if (dayAndMonth && birthDate_ > QDate(2000, birthMonth_, 1).daysInMonth()) {
        refuse();
        return;
    }
    if (birthDate_ <= 0 || birthMonth_ <= 0 || birthYear_ <= 0)
        return;
    const QDate birth(birthYear_, birthMonth_, birthDate_);
    const bool whole = dayAndMonth && fieldShown(Field::Year);
    if (!birth.isValid()) {
        // An impossible date is refused only when all three fields show their numbers. With day 31
        // kept from an emptied field and month 4 just typed, the user is still editing, so the
        // texts and the last age stay.
        if (whole)
            refuse();
        return;
    }
    // A date still to come would give a negative age.
    if (birth > services_.today()) {
        if (whole)
            refuse();
        return;
    }
    const QDate today = services_.today();
    // The difference in years is one too many before this year's birthday: born 20/8/1980, on
    // 10/3/2024 it gives 44, less one is 43.
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    age_ = QString::number(years);
    Q_EMIT patientChanged();
}

void Questionnaire::setState(const QString& name) {
    // Setting the current state again emits nothing, so a slot that sets the same state does not
    // loop.
    if (name == state_)
        return;
    state_ = name;
    Q_EMIT stateChanged(name);
}

void Questionnaire::startQuiz() {
    if (checkPatient())
        setState(QUIZ);
}

bool Questionnaire::checkPatient() const {
    return true;
}

void Questionnaire::goBack() {
    if (Shell* shell = Shell::current())
        shell->toggleMainMenu();
}

QString Questionnaire::phoneActionBarBackground() const {
    return state_ == EVALUATION ? QStringLiteral("infoPadding") : QStringLiteral("info");
}

std::optional<double> Questionnaire::checkAndSum() {
    const std::optional<double> sum = QuizItem::sumAnswers(collection_);
    if (sum)
        return sum;
    Alert::show(WARNING_TITLE, UNANSWERED);
    for (qsizetype i = 0; i < collection_.size(); ++i) {
        // An item without a group counts as unanswered too. The loop stops at the first hit, so at
        // most one position is signalled.
        const AnswerGroup* g = collection_[i].group();
        if (!g || !g->hasSelection()) {
            Q_EMIT workContinuesAt(static_cast<int>(i));
            break;
        }
    }
    return sum;
}

void Questionnaire::setCollection(const QList<QuizItem>& items) {
    collection_ = items;
    Q_EMIT collectionChanged();
}

void Questionnaire::setEvaluation(const QList<EvaluationRow>& rows, const QString& verdict) {
    // Rows and verdict change together before the single signal, so listeners never see new rows
    // beside the old verdict.
    evaluationData_ = rows;
    patientState_ = verdict;
    Q_EMIT evaluationChanged();
}

void Questionnaire::sendEmail() {
    // Checked before composing, so a repeated tap adds no second entry to the mail log.
    if (handOff_->mailUnderWay())
        return;
    const MailContent mail = composeEmail();
    qCDebug(lcEmail).noquote().nospace() << "email: " << mail.body;
    try {
        // The same composed mail that was logged is sent. Only exceptions from this call reach
        // onSendFailed(); one thrown while composing goes on to the caller.
        handOff_->sendMail(mail);
    } catch (const std::exception& e) {
        onSendFailed(e);
    }
}

void Questionnaire::copyResult() {
    handOff_->copy(composeEmail());
}

void Questionnaire::onSendFailed(const std::exception&) {}

QString Questionnaire::orDashes(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--") : Email::escape(text);
}

void Questionnaire::replacePatient(QString& body) const {
    Email::replaceFirst(body, QStringLiteral("@name"), orDashes(patientName_));
    Email::replaceFirst(body, QStringLiteral("@sex"),
                        patientSex_ == MASC ? QStringLiteral("Masculino") : QStringLiteral("Feminino"));
    // The date is built from the typed texts, not the numbers, so a day typed as "05" keeps its
    // zero.
    Email::replaceFirst(body, QStringLiteral("@birthdate"),
                        Email::escape(birthDateStr_) + QLatin1Char('/') + Email::escape(birthMonthStr_) +
                            QLatin1Char('/') + Email::escape(birthYearStr_));
    Email::replaceFirst(body, QStringLiteral("@age"), orDashes(age_));
}

QString Questionnaire::twoDecimals(double value) {
    // QString::number ignores the system's locale, so the decimal sign is a point even where a
    // comma is usual.
    return QString::number(value, 'f', 2);
}

} // namespace pelmora

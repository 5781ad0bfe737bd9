#include "pelmora/views/Questionnaire.h"

#include "pelmora/model/Email.h"
#include "pelmora/model/NumberText.h"
#include "pelmora/util/DeviceClock.h"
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

Questionnaire::Questionnaire(SectionFactory::Section section, QObject* parent)
    : QObject(parent), handOff_(new ResultHandOff(section, this)) {}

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
    const int value = leadingNumber(text);
    if (value < 1 || value > max) {
        refuse(field);
        return;
    }
    (field == Field::Day ? birthDate_ : birthMonth_) = value;
    computeAge(field);
}

void Questionnaire::onChangedBirthYear(const QString& text) {
    birthYearStr_ = text;
    if (text.size() < 4)
        return;
    const int value = leadingNumber(text);
    const int current = DeviceClock::today().year();
    if (value < current - 100 || value > current) {
        refuse(Field::Year);
        return;
    }
    birthYear_ = value;
    computeAge(Field::Year);
}

void Questionnaire::refuse(Field field) {
    switch (field) {
    case Field::Day:
        birthDate_ = 0;
        birthDateStr_.clear();
        break;
    case Field::Month:
        birthMonth_ = 0;
        birthMonthStr_.clear();
        break;
    case Field::Year:
        birthYear_ = 0;
        birthYearStr_.clear();
        break;
    }
    Q_EMIT patientChanged();
    Alert::show(WARNING_TITLE, INVALID_DATE);
}

void Questionnaire::computeAge(Field changed) {
    if (birthDate_ <= 0 || birthMonth_ <= 0 || birthYear_ <= 0)
        return;
    // A day beyond the month's length runs on into the next month (31/4 is 1/5).
    const QDate birth = QDate(birthYear_, birthMonth_, 1).addDays(birthDate_ - 1);
    const QDate today = DeviceClock::today();
    // A date still to come this year would give a negative age: refused like a wrong field.
    if (birth > today) {
        refuse(changed);
        return;
    }
    int years = today.year() - birth.year();
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --years;
    age_ = QString::number(years);
    Q_EMIT patientChanged();
}

void Questionnaire::setState(const QString& name) {
    if (name == state_)
        return;
    state_ = name;
    Q_EMIT stateChanged(name);
}

void Questionnaire::startQuiz() {
    setState(QUIZ);
}

void Questionnaire::goBack() {
    if (Shell* shell = Shell::current())
        shell->toggleMainMenu();
}

QString Questionnaire::phoneActionBarBackground() const {
    return state_ == EVALUATION ? QStringLiteral("infoPadding") : QStringLiteral("info");
}

std::optional<double> Questionnaire::checkAndSum() const {
    const std::optional<double> sum = QuizItem::sumAnswers(collection_);
    if (!sum)
        Alert::show(WARNING_TITLE, UNANSWERED);
    return sum;
}

void Questionnaire::setCollection(const QList<QuizItem>& items) {
    collection_ = items;
    Q_EMIT collectionChanged();
}

void Questionnaire::setEvaluation(const QList<EvaluationRow>& rows, const QString& verdict) {
    evaluationData_ = rows;
    patientState_ = verdict;
    Q_EMIT evaluationChanged();
}

void Questionnaire::sendEmail() {
    if (handOff_->mailUnderWay())
        return;
    const MailContent mail = composeEmail();
    qCDebug(lcEmail).noquote().nospace() << "email: " << mail.body;
    try {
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
    Email::replaceFirst(body, QStringLiteral("@birthdate"),
                        Email::escape(birthDateStr_) + QLatin1Char('/') + Email::escape(birthMonthStr_) +
                            QLatin1Char('/') + Email::escape(birthYearStr_));
    Email::replaceFirst(body, QStringLiteral("@age"), orDashes(age_));
}

QString Questionnaire::twoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace pelmora

#include "pelmora/model/CalcMail.h"

#include "pelmora/model/BodyLimits.h"
#include "pelmora/model/CalcSharedState.h"
#include "pelmora/model/CalcVisitState.h"
#include "pelmora/model/Email.h"
#include "pelmora/model/NumberText.h"

namespace pelmora {

namespace {

// Compared with the visit's infusion type, so it must match that text exactly, accent included.
const QString kContinued = QStringLiteral("Contínua");
// This prefix and the next must equal the start of the stored day-goal label to the last space;
// otherwise dayGoal returns the label whole.
const QString kContinuedGoal = QStringLiteral("Meta de Velocidade de Infusão Contínua: ");
const QString kIntermittentGoal = QStringLiteral("Meta de Velocidade de Infusão Intermitente: ");

// Every occurrence of the placeholder takes the value. Values are escaped by the caller.
void replaceEvery(QString& text, const QString& placeholder, const QString& value) {
    text.replace(placeholder, value);
}

// Every "@weight" followed by a white-space character, that character included; the white space
// tells it from "@weightType". The value is taken literally.
void replaceWeight(QString& text, const QString& value) {
    const QString placeholder = QStringLiteral("@weight");
    qsizetype from = 0;
    // With the value "70 kg", "@weight </b>" becomes "70 kg</b>", while "@weightType" is stepped
    // over and left for its own replacement. The search goes on behind the inserted value, so the
    // value itself is never searched. A placeholder at the very end of the text has no character
    // after it and stays.
    while ((from = text.indexOf(placeholder, from)) >= 0) {
        const qsizetype end = from + placeholder.size();
        if (end < text.size() && text.at(end).isSpace()) {
            text.replace(from, placeholder.size() + 1, value);
            from += value.size();
        } else {
            from = end;
        }
    }
}

// The text without the first occurrence of `part`.
QString withoutFirst(QString text, const QString& part) {
    // Works on the by-value copy, so the caller's label keeps its prefix.
    Email::replaceFirst(text, part, QString());
    return text;
}

QString firstPointToComma(QString text) {
    // Only the first point changes: "23.5" becomes "23,5", and a text without a point comes back
    // as it is.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

QString orDashes(const QString& text) {
    return text.isEmpty() ? QStringLiteral("--") : text;
}

// The day-goal label without the regime prefix it holds, whichever regime was mailed, so that a
// tab switched after the computation never leaves one regime's prefix under the other's line.
QString dayGoal(const QString& label) {
    // A label made of the continuous prefix and "80 ml/h" yields "80 ml/h"; one with neither
    // prefix is returned unchanged.
    if (label.startsWith(kContinuedGoal))
        return label.mid(kContinuedGoal.size());
    if (label.startsWith(kIntermittentGoal))
        return label.mid(kIntermittentGoal.size());
    return label;
}

} // namespace

QString CalcMail::subject(const QDate& date) {
    return MailContent::subjectFor(Section::Calc, date);
}

QString CalcMail::body(const CalcSharedState& s, const CalcVisitState& v) {
    // Fragments go in as markup; every value is escaped as it is inserted, so typed or stored
    // text is never read as markup nor as a placeholder by a later replacement.
    const auto esc = [](const QString& value) { return Email::escape(value); };
    QString t = Email::CALC;

    Email::replaceFirst(t, QStringLiteral("@infusion"),
                        v.infusionVelocity ? Email::InfusionDetails : QString());
    replaceEvery(t, QStringLiteral("@usedCalcDetails"),
                 v.calcType == QStringLiteral("harris") ? Email::HarrisDetails : Email::FormulaBolsoDetails);
    replaceEvery(t, QStringLiteral("@infusionDetails"),
                 v.infusionType == kContinued ? Email::InfusionContinuedDetails
                                              : Email::InfusionIntermittentDetails);
    replaceEvery(t, QStringLiteral("@usedFormula"), esc(s.USED_FORMULA));
    replaceEvery(t, QStringLiteral("@name"), esc(v.patientName));
    replaceEvery(t, QStringLiteral("@sex"),
                 v.patientSex == QStringLiteral("Masc") ? QStringLiteral("Masculino")
                                                        : QStringLiteral("Feminino"));
    // The weight input can change after the BMI; a weight outside the bounds is never mailed.
    const bool weightValid = !BodyLimits::weightRefusal(v.patientWeight);
    replaceWeight(t, esc(orDashes(weightValid ? v.patientWeight : QString())) + QStringLiteral(" kg"));
    replaceEvery(t, QStringLiteral("@height"), esc(orDashes(s.patientHeight)) + QStringLiteral(" cm"));
    replaceEvery(t, QStringLiteral("@idealWeight"),
                 esc(firstPointToComma(s.patientIdealWeight)) + QStringLiteral(" kg"));
    const QString selected = v.selectedWeight ? NumberText::plain(*v.selectedWeight) : QStringLiteral("--");
    replaceEvery(t, QStringLiteral("@selectedWeight"), firstPointToComma(selected) + QStringLiteral(" kg"));
    Email::replaceFirst(t, QStringLiteral("@imc"), esc(s.IMC));
    replaceEvery(t, QStringLiteral("@imcDescription"),
                 esc(withoutFirst(s.imcDescription, QStringLiteral("Nível de IMC: "))));
    replaceEvery(t, QStringLiteral("@net_value"), esc(s.NET_VALUE));
    replaceEvery(t, QStringLiteral("@product"), esc(s.finalProduct.label()));
    replaceEvery(t, QStringLiteral("@volumeinfusionperdaylabel"), esc(s.VolumeInfusionPerDayLabel));
    replaceEvery(t, QStringLiteral("@QuantityProteins"), esc(s.QuantityProteins));
    replaceEvery(t, QStringLiteral("@QuantityWater"), esc(s.QuantityWater));
    Email::replaceFirst(t, QStringLiteral("@InfusionBomb"), esc(orDashes(s.InfusionBomb)));
    Email::replaceFirst(t, QStringLiteral("@InfusionBombSpeed"), esc(orDashes(s.InfusionBombSpeed)));
    replaceEvery(t, QStringLiteral("@weightType"), esc(v.selectedWeightDescription));
    replaceEvery(t, QStringLiteral("@calKg"), esc(s.selectedKCal.label()));
    replaceEvery(t, QStringLiteral("@hours"), esc(s.selectedVolumeTime.label()));
    replaceEvery(t, QStringLiteral("@infusionType"), esc(v.infusionType));
    replaceEvery(t, QStringLiteral("@infusionsCountPerDay"), esc(v.infusionsCountPerDay));
    replaceEvery(t, QStringLiteral("@infusionVelocity"), esc(v.infusionVelocity.value_or(QString())));
    replaceEvery(t, QStringLiteral("@metaInfusionVelocity"), esc(dayGoal(s.daysInfusionVolume)));
    replaceEvery(t, QStringLiteral("@activity"), esc(v.activityDescription));
    replaceEvery(t, QStringLiteral("@temperature"), esc(v.temperatureDescription));
    replaceEvery(t, QStringLiteral("@injury"), esc(v.injuryDescription));
    return t;
}

MailContent CalcMail::compose(const CalcSharedState& shared, const CalcVisitState& visit, const QDate& date) {
    return MailContent{subject(date), body(shared, visit)};
}

} // namespace pelmora

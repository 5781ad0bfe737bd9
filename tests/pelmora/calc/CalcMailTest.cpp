/*
 * Checks the result mail, from the calculator's state through composeEmail and sendEmail to the
 * recorded subject and HTML body. Most tests render the body to plain lines and compare those, and
 * look at the raw markup only where tags, spaces or escaping matter. The steps have to run in the
 * app's order: BMI in SetUp, then an energy, then results, and an infusion only after the panel is
 * opened. The mail reports whatever the state holds when it is sent, so the order of calls before
 * sending decides its content.
 */
#include "pelmora/model/CalcMail.h"

#include "CalcFixture.h"
#include "pelmora/model/Email.h"

#include <QLoggingCategory>
#include <QTextDocumentFragment>

using namespace pelmora;
using pelmora::test::CalcFixture;

namespace {

const QString kPocket = QStringLiteral("\"Fórmula de Bolso\"");
const QString kHarris = QStringLiteral("Harris Benedict");

// The mail as a reader sees it, one rendered line per entry.
QStringList renderedLines(const QString& html) {
    // Rendering through Qt decodes entities and drops tags, so the comparison covers what is read
    // and not how it is marked up.
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    // A line break inside a paragraph can come through as a Unicode line separator, which the
    // split below would not see.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trimming hides spaces at line ends, so an empty value after a label compares as the bare
    // label. Blank lines in the middle are kept and count in the comparison; only those at the end
    // go.
    for (QString& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Comparing one multi-line string lets a failure show which lines differ, not just that two lists
// are unequal.
std::string joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The lines of the patient block, identical in the three mails below but for the method.
QStringList patientLines(const QString& method, const QString& name = QStringLiteral("Leito 12")) {
    // The weights use a decimal comma while the BMI keeps its dot: "64,5 kg" beside "24.2". An
    // empty name would leave a space after its label, hence the trimmed() on that line, matching
    // what renderedLines does.
    return {QStringLiteral("Corvanta Vezozi"),
            QString(),
            QStringLiteral("Método de cálculo: ") + method,
            QString(),
            QStringLiteral("Dados do paciente"),
            QString(),
            (QStringLiteral("Identificação do paciente: ") + name).trimmed(),
            QStringLiteral("Altura: 170 cm"),
            QStringLiteral("Sexo: Masculino"),
            QStringLiteral("Peso Atual: 70 kg"),
            QStringLiteral("Peso Ideal: 64,5 kg"),
            QStringLiteral("IMC: 24.2"),
            QStringLiteral("Nível de IMC: Peso normal."),
            QString(),
            QStringLiteral("Resultado"),
            QString(),
            QStringLiteral("– Dados para cálculo NET:")};
}

class CalcMailTest : public CalcFixture {
protected:
    // The base SetUp has to run first, since it creates the calculator used below. The fixed clock
    // makes the date in the subject predictable.
    void SetUp() override {
        CalcFixture::SetUp();
        services.setFixedTime(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
        calc->setPatientName(QStringLiteral("Leito 12"));
        computeBmi(QStringLiteral("170"), QStringLiteral("70"));
    }

    // Step 2 as the tab bar leaves it: the caption of the tab in use, then the computation.
    void pocketIdeal25() {
        // The mail prints this caption as its method line, so it has to agree with the computation
        // that follows.
        calc->setUsedFormula(kPocket);
        pocketFormula(1, 25); // NET 1612.5
    }
    void harrisCurrentWeight() {
        calc->setUsedFormula(kHarris);
        calc->setSelectedWeightIndex(0);
        calc->onSelectedHarrisValue(Collections::HarrisAge, option(Collections::AGE(), QStringLiteral("40")));
        calc->onSelectedHarrisValue(Collections::HarrisActivity,
                                    option(Collections::ACTIVITY(), QStringLiteral("Acamado")));
        calc->onSelectedHarrisValue(Collections::HarrisTemperature,
                                    option(Collections::TEMPERATURES(), QStringLiteral("38 C˚")));
        calc->onSelectedHarrisValue(Collections::HarrisInjury,
                                    option(Collections::INJURY(), QStringLiteral("Paciente não complicado")));
        // 1603 x 1.2 x 1.1 x 1, with the current weight of 70 kg.
        calc->calcHarris(); // NET 2115.96
    }
    // A failed ASSERT leaves only this helper; the calling test carries on and its own checks will
    // fail as well.
    void results(const trelix::Object& chosen = product(1.5, 6)) {
        calc->onSelectedProduct(chosen);
        ASSERT_TRUE(calc->showResults());
    }
    // The caption has to match the tab: it is the text the mail prints as the type of infusion.
    void infusionPanel(int tab) {
        calc->setState(QStringLiteral("resultState2"));
        calc->changeInfusionType(tab, tab == 0 ? QStringLiteral("Contínua") : QStringLiteral("Intermitente"));
    }

    // Clearing first makes the mail counted here the one just sent. If none was recorded, the
    // empty list makes the caller's comparison fail instead of reading past the end.
    QStringList mailLines() {
        alerts.clear();
        calc->sendEmail();
        EXPECT_EQ(alerts.mails().size(), 1u);
        return alerts.mails().empty() ? QStringList() : renderedLines(alerts.mails().back().second);
    }
};

} // namespace

// The volume is 1612.5 / 1.5 = 1075 mL. With 6 g of protein per 100 mL that is 64.5 g, over the
// chosen 64.5 kg gives 1.0 g/kg. With no infusion computed, both speeds read "--" and the block of
// infusion data is left out.
TEST_F(CalcMailTest, PocketFormulaWithTheIdealWeightAndNoInfusion) {
    pocketIdeal25();
    results();
    QStringList expected = patientLines(kPocket);
    expected << QStringLiteral("Peso Ideal : 64,5 kg") << QStringLiteral("Calorias por kilograma: 25 kcal/kg")
             << QString() << QStringLiteral("– NET Calculado: 1613 kcal/dia") << QString()
             << QStringLiteral("Produto: Vezomax Plena") << QString()
             << QStringLiteral("*Volume a ser ofertado: 1075 mL/dia")
             << QStringLiteral("Oferta proteica: 1.0 g/kg dia")
             << QStringLiteral(
                    "Com o volume ofertado seu paciente receberá aproximadamente: 828 mL água/dia.")
             << QString()
             << QStringLiteral("*Recomenda-se que este volume seja alcançado entre 48 e 72 horas.")
             << QString() << QStringLiteral("– Velocidade de Infusão:") << QString()
             << QStringLiteral("Infusão em Bomba: -- mL/hora")
             << QStringLiteral("Gotejamento Gravitacional: -- gotas/min");
    EXPECT_EQ(joined(mailLines()), joined(expected));

    const QString body = alerts.mails().back().second;
    EXPECT_EQ(alerts.mails().back().first,
              QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 5/3/2026"));
    // Placeholders begin with this sign and none of the values here contains it, so a single one
    // in the body means a substitution was missed.
    EXPECT_FALSE(body.contains(QLatin1Char('@'))) << "a placeholder was left in the mail";
    EXPECT_FALSE(body.contains(QStringLiteral("<infusion>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<b>Peso Ideal :</b> 64,5 kg</font>")));
    EXPECT_TRUE(body.startsWith(QStringLiteral("<body><font color=\"#1aa0cb\" size=\"6\"")));
}

// The volume is 2115.96 / 1.5 = 1410.64 mL, over 20 hours 70.5 mL/h. With a goal of 48 hours the
// first day runs at half that, 35.3, shown as 35, and the following days at 71. The drip rate is a
// third of the pump rate: 11.8 and 23.5, shown as 12 and 24.
TEST_F(CalcMailTest, HarrisWithTheCurrentWeightAndAContinuousInfusionOverTwoDays) {
    harrisCurrentWeight();
    results(); // 1410.64 mL/dia
    infusionPanel(0);
    calc->onSelectedTime(option(Collections::TIME(), QStringLiteral("48 horas")));
    calc->onSelectedInfusionTime(option(Collections::INFUSION_TIME(), QStringLiteral("20 horas")));
    calc->calcContinuedInfusion(); // 70.5 mL/h

    // Harris lists height, activity, temperature and injury here in place of the kcal per kg.
    // Protein is divided by the weight chosen for the energy: 84.6 g / 70 kg = 1.2.
    QStringList expected = patientLines(kHarris);
    expected << QStringLiteral("Peso Atual : 70 kg") << QStringLiteral("Altura: 170 cm")
             << QStringLiteral("Atividade: Acamado") << QStringLiteral("Temperatura: 38 C˚")
             << QStringLiteral("Injúria: Paciente não complicado") << QString()
             << QStringLiteral("– NET Calculado: 2116 kcal/dia") << QString()
             << QStringLiteral("Produto: Vezomax Plena") << QString()
             << QStringLiteral("*Volume a ser ofertado: 1411 mL/dia")
             << QStringLiteral("Oferta proteica: 1.2 g/kg dia")
             << QStringLiteral(
                    "Com o volume ofertado seu paciente receberá aproximadamente: 1086 mL água/dia.")
             << QString()
             << QStringLiteral("*Recomenda-se que este volume seja alcançado entre 48 e 72 horas.")
             << QStringLiteral("– Dados para velocidade de infusão:") << QString()
             << QStringLiteral("Em quanto tempo deseja alcançar o volume? 48 horas")
             << QStringLiteral("Tipo de infusão para calcular a velocidade: Contínua")
             << QStringLiteral("Qual o tempo de infusão? 20 horas")
             << QStringLiteral("Meta de Velocidade de Infusão Contínua: 2 dias") << QString()
             << QStringLiteral("– Velocidade de Infusão:") << QString()
             << QStringLiteral("Infusão em Bomba: 1º dia: 35 mL/hora demais dias: 71 mL/hora")
             << QStringLiteral("Gotejamento Gravitacional: 1º dia: 12 gotas/min demais dias: 24 gotas/min");
    EXPECT_EQ(joined(mailLines()), joined(expected));
    const QString body = alerts.mails().back().second;
    EXPECT_TRUE(body.contains(QStringLiteral("<infusion>")));
    // The segments keep their four spaces in the markup (a reader collapses them).
    EXPECT_TRUE(body.contains(QStringLiteral("</b> 1º dia: 35 mL/hora    demais dias: 71 mL/hora</font>")));
}

// Five infusions of two hours make ten hours: 1075 / 10 = 107.5 mL/h, shown as 108, and a third of
// it, 35.8, as 36 drops. A goal of 24 hours leaves a single rate, without daily segments.
TEST_F(CalcMailTest, IntermittentFiveInfusionsOfTwoHours) {
    pocketIdeal25();
    results(); // 1075 mL/dia
    infusionPanel(1);
    calc->onSelectedTime(option(Collections::TIME(), QStringLiteral("24 horas")));
    calc->onSelectedInfusionCount(option(Collections::INFUSION_COUNT(), QStringLiteral("5")));
    calc->onSelectedTime2(option(Collections::INFUSION_TIME_EACH(), QStringLiteral("2 horas")));
    calc->calcIntermittendInfusion();

    const QStringList lines = mailLines();
    const QStringList block{QStringLiteral("– Dados para velocidade de infusão:"),
                            QString(),
                            QStringLiteral("Em quanto tempo deseja alcançar o volume? 24 horas"),
                            QStringLiteral("Tipo de infusão para calcular a velocidade: Intermitente"),
                            QStringLiteral("Qual o número de infusões por dia? 5"),
                            QStringLiteral("Qual o tempo de cada infusão? 2 horas"),
                            QStringLiteral("Meta de Velocidade de Infusão Intermitente: 1 dia"),
                            QString(),
                            QStringLiteral("– Velocidade de Infusão:"),
                            QString(),
                            QStringLiteral("Infusão em Bomba: 108 mL/hora"),
                            QStringLiteral("Gotejamento Gravitacional: 36 gotas/min")};
    // Only the infusion part is compared, since the lines before it are covered by the full mails
    // above. The position is asserted because indexOf gives -1 when the heading is absent.
    const qsizetype at = lines.indexOf(block.front());
    ASSERT_GE(at, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(joined(lines.mid(at, block.size())), joined(block));
}

// Covers two changes made after an infusion was computed: switching the regime tab, which does not
// discard it, and going back to the input steps, which does.
TEST_F(CalcMailTest, WhatTheMailReportsIsTheStateAtTheMomentOfSending) {
    pocketIdeal25();
    results();
    infusionPanel(0);
    calc->onSelectedTime(option(Collections::TIME(), QStringLiteral("48 horas")));
    calc->onSelectedInfusionTime(option(Collections::INFUSION_TIME(), QStringLiteral("20 horas")));
    calc->calcContinuedInfusion();
    // The regime tab switched after the computation: the continuous line keeps its day count only.
    calc->changeInfusionType(1, QStringLiteral("Intermitente"));

    const QStringList lines = mailLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Meta de Velocidade de Infusão Contínua: 2 dias")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Calorias por kilograma: 25 kcal/kg")));

    // Back to the input steps and into the results again: no speed, no infusion block.
    calc->setState(QStringLiteral("calcState"));
    // Nothing is selected again: energy and product survive the way back, so the results open at
    // once, but the speeds have to be computed anew.
    ASSERT_TRUE(calc->showResults());
    const QStringList again = mailLines();
    EXPECT_FALSE(again.contains(QStringLiteral("– Dados para velocidade de infusão:")));
    EXPECT_TRUE(again.contains(QStringLiteral("Infusão em Bomba: -- mL/hora")));
}

TEST_F(CalcMailTest, SendingChangesNothingAndCanBeRepeated) {
    pocketIdeal25();
    results();
    // This is a copy, not a reference, so it keeps the values from before sending while s() shows
    // the current ones.
    const CalcSharedState before = s();
    // Taken after the setup, so that interfaces created earlier do not count towards the two
    // expected below.
    const int contexts = alerts.contextsCreated();
    calc->sendEmail();
    calc->sendEmail();
    ASSERT_EQ(alerts.mails().size(), 2u);
    EXPECT_EQ(alerts.mails()[0].second, alerts.mails()[1].second);
    EXPECT_EQ(alerts.mails()[0].second, calc->composeEmail().body);
    EXPECT_EQ(alerts.contextsCreated(), contexts + 2) << "each mail goes through a new interface";
    EXPECT_EQ(s().NET_VALUE, before.NET_VALUE);
    EXPECT_EQ(s().finalProduct, before.finalProduct);
    EXPECT_EQ(calc->currentState(), QStringLiteral("resultState1"));
}

// The name carries a tag, an ampersand, quotes and the BMI's own placeholder. Writing its @ as
// &#64; keeps the substitution from taking the name's "@imc" for the real one. The escaping
// happens only while the mail is composed, and rendering turns it back into the typed characters.
TEST_F(CalcMailTest, TypedAndStoredTextsReachTheMailAsCharactersNotMarkup) {
    calc->setPatientName(QStringLiteral("Ana <b> & \"Bia\" @imc"));
    pocketIdeal25();
    results(product(1.5, 6, "Vezo <i>Plus</i>"));
    const QString body = calc->composeEmail().body;
    EXPECT_TRUE(body.contains(QStringLiteral("</b> Ana &lt;b&gt; &amp; &quot;Bia&quot; &#64;imc</font>")));
    EXPECT_TRUE(body.contains(QStringLiteral("</b> Vezo &lt;i&gt;Plus&lt;/i&gt;</font>")));
    const QStringList lines = renderedLines(body);
    EXPECT_TRUE(lines.contains(QStringLiteral("Identificação do paciente: Ana <b> & \"Bia\" @imc")));
    EXPECT_TRUE(lines.contains(QStringLiteral("IMC: 24.2"))) << "the name took the BMI's placeholder";
    EXPECT_EQ(calc->visit().patientName, QStringLiteral("Ana <b> & \"Bia\" @imc")) << "state keeps the text";
}

// The label stays in the mail with nothing after it; an empty name does not become "--" as a
// refused weight does.
TEST_F(CalcMailTest, EmptyIdentificationLeavesItsLineEmpty) {
    calc->setPatientName(QString());
    pocketIdeal25();
    results();
    EXPECT_TRUE(mailLines().contains(QStringLiteral("Identificação do paciente:")));
}

// The subject needs nothing but a date, so no calculator is set up. The day comes first: 5/3 is
// the fifth of March, and two-digit values stay whole.
TEST(CalcMailSubject, DayAndMonthWithoutLeadingZeros) {
    EXPECT_EQ(pelmora::CalcMail::subject(QDate(2027, 3, 5)),
              QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 5/3/2027"));
    EXPECT_EQ(pelmora::CalcMail::subject(QDate(2026, 12, 31)),
              QStringLiteral("Aplicativo Pelmora BR: Calculadora TNE - 31/12/2026"));
}

namespace {
// Qt takes a plain function as message handler, which cannot capture a local list, so the target
// is passed through this pointer. While it is null, messages are dropped.
QStringList* capturedLog = nullptr;
// The category is put before the text so that a test can tell which logger a message came through.
void captureLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (capturedLog)
        capturedLog->append(QString::fromUtf8(context.category) + QLatin1Char(' ') + message);
}
} // namespace

TEST_F(CalcMailTest, TheBodyReachesOnlyItsOwnLogCategoryAndOnlyWhenTurnedOn) {
    pocketIdeal25();
    results();
    QStringList log;
    capturedLog = &log;
    // Installed after the calculation, so that only what sending logs is collected.
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    calc->sendEmail();
    EXPECT_TRUE(log.filter(QStringLiteral("Leito 12")).isEmpty()) << "patient data in the default log";

    QLoggingCategory::setFilterRules(QStringLiteral("pelmora.email.debug=true"));
    calc->sendEmail();
    // Filter rules, handler and pointer are put back before the ASSERT below. A failure there
    // leaves the test at once, and the handler would otherwise go on writing to a list that no
    // longer exists.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    // The log covers both sends, so a size of one also proves that the first send, with the
    // category off, logged nothing at all.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("pelmora.email email: <body>")));
}

/*
 * Holds the HTML templates of the result mails and the two helpers that fill them. The calculator
 * mail is nested: CALC has places for a block of calculation details and an infusion block, and
 * the infusion block has a place for the continuous or intermittent lines. An outer place must
 * therefore be filled before the placeholders inside its block can be found. The questionnaire
 * templates are put together from small line builders during static initialisation and still
 * contain their placeholders afterwards.
 */
#include "pelmora/model/Email.h"

#include "pelmora/model/EATQuestions.h"

namespace pelmora {

// Makes a value fit to stand in the HTML as plain text. The loop reads value and writes to out, so
// the ampersand that begins an added entity is not itself escaped again.
QString Email::escape(const QString& value) {
    QString out;
    // A starting size only; out grows when entities are added, as one ampersand becomes five
    // characters.
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'@':
            // An escaped value contains no '@', so text such as \"@height\" typed as a name cannot
            // be taken for a placeholder by a later replacement.
            out += QStringLiteral("&#64;");
            break;
        // Everything else passes through unit by unit, so accented letters stay as they are and
        // both halves of a surrogate pair are kept in order.
        default:
            out += c;
        }
    }
    return out;
}

// Changes text in place, so a template constant has to be copied first. The search is
// case-sensitive and knows no word ends: \"@imc\" also matches the start of \"@imcDescription\".
// In CALC this works because the shorter name stands first, but replacing \"@imc\" a second time
// would damage the longer one.
void Email::replaceFirst(QString& text, const QString& placeholder, const QString& value) {
    const qsizetype at = text.indexOf(placeholder);
    // A placeholder that is absent leaves the text unchanged and gives no sign of it. The inserted
    // value is not searched in the same call.
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

// ---- Calculator templates (filled by the calculator screens' work) ------------------------------

// Ordinary lines are "-1", headings "3"; every placeholder is followed by white space or a tag, and
// "@weight" by white space, which tells it from "@weightType".

const QString Email::CALC = QStringLiteral(
    "<body>"
    "<font color=\"#1aa0cb\" size=\"6\" face=\"Arial, Helvetica, sans-serif\"><b>Corvanta Vezozi</b></font>"
    "<br><br>"
    "<font color=\"#1aa0cb\" size=\"4\" face=\"Arial, Helvetica, sans-serif\"><b>Método de cálculo: "
    "@usedFormula</b></font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>Dados do paciente</b></font>"
    "<br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Identificação do "
    "paciente:</b> @name</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Altura:</b> @height</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Sexo:</b> @sex</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Peso Atual:</b> @weight "
    "</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Peso Ideal:</b> "
    "@idealWeight</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>IMC:</b> @imc</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Nível de IMC:</b> "
    "@imcDescription</font><br><br>"
    "<font face=\"Arial Black, Gadget, sans-serif\" size=\"4\"><b>Resultado</b></font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>– Dados para cálculo "
    "NET:</b></font>@usedCalcDetails<br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>– NET Calculado:</b> "
    "@net_value</font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Produto:</b> "
    "@product</font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>*Volume a ser "
    "ofertado:</b> @volumeinfusionperdaylabel</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Oferta proteica:</b> "
    "@QuantityProteins</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Com o volume ofertado seu "
    "paciente receberá aproximadamente:</b> @QuantityWater</font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>*Recomenda-se que este "
    "volume seja alcançado entre 48 e 72 horas.</b></font>"
    "<br>@infusion<br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>– Velocidade de "
    "Infusão:</b></font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Infusão em Bomba:</b> "
    "@InfusionBomb</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Gotejamento "
    "Gravitacional:</b> @InfusionBombSpeed</font><br><br>"
    "</body>");

// @height also occurs in CALC. Once this block stands in the mail there are two of them, and each
// call of replaceFirst fills just one, the patient line first because it comes earlier. The space
// after @weightType keeps the rule that white space or a tag follows a placeholder.
const QString Email::HarrisDetails = QStringLiteral(
    "<br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>@weightType :</b> "
    "@selectedWeight</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Altura:</b> @height</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Atividade:</b> "
    "@activity</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Temperatura:</b> "
    "@temperature</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Injúria:</b> @injury</font>");

// Shares @weightType and @selectedWeight with HarrisDetails, so the same replacements serve both
// blocks; only @calKg is special to this one.
const QString Email::FormulaBolsoDetails = QStringLiteral(
    "<br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>@weightType :</b> "
    "@selectedWeight</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Calorias por "
    "kilograma:</b> @calKg</font>");

// The infusion tag around the block is not a standard HTML element and adds no formatting. After
// this block is inserted for @infusion, that placeholder must not be replaced again, because the
// search would then hit the start of @infusionType.
const QString Email::InfusionDetails = QStringLiteral(
    "<infusion>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>– Dados para velocidade de "
    "infusão:</b></font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Em quanto tempo deseja "
    "alcançar o volume?</b> @hours</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Tipo de infusão para "
    "calcular a velocidade:</b> @infusionType</font><br>"
    "@infusionDetails</infusion>");

// Despite its name, @infusionVelocity takes the infusion time, as the question before it shows;
// the speed goes to @metaInfusionVelocity. The two names do not overlap, so they can be filled in
// either order.
const QString Email::InfusionContinuedDetails = QStringLiteral(
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o tempo de "
    "infusão?</b> @infusionVelocity</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Meta de Velocidade de "
    "Infusão Contínua:</b> @metaInfusionVelocity</font><br>");

// Uses the same two placeholders as the continuous lines, here for the time of each infusion and
// the intermittent speed, and adds @infusionsCountPerDay.
const QString Email::InfusionIntermittentDetails = QStringLiteral(
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o número de "
    "infusões por dia?</b> @infusionsCountPerDay</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o tempo de cada "
    "infusão?</b> @infusionVelocity</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Meta de Velocidade de "
    "Infusão Intermitente:</b> @metaInfusionVelocity</font><br>");

// ---- Questionnaire templates (filled by the questionnaire screens' work) ------------------------

namespace {

// One ordinary line: a bold label, then its value or placeholder.
QString kvsEatLine(const QString& label, const QString& value, const char* size = "-1") {
    // Passing all three texts to one arg call fills them in a single pass, so a percent sign
    // followed by a digit inside a label or value is not taken for a place marker.
    return QStringLiteral("<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"%1\"><b>%2</b> "
                          "%3</font><br>\n")
        .arg(QLatin1String(size), label, value);
}

// Brand line, title line and the result heading that open both questionnaire mails.
QString questionnaireHead(const QString& title) {
    // The title is inserted as markup, not escaped, which lets the KVS title carry its superscript
    // tag.
    return QStringLiteral(
               "<body>\n"
               "<font color=\"#1aa0cb\" size=\"6\" face=\"Arial, Helvetica, sans-serif\"><b>Corvanta "
               "Vezozi</b></font>\n"
               "<br><br>\n"
               "<font color=\"#1aa0cb\" size=\"4\" face=\"Arial, Helvetica, sans-serif\"><b>%1</b></font>\n"
               "<br><br>\n"
               "<font face=\"Arial Black, Gadget, sans-serif\" size=\"4\"><b>Resultado</b></font>\n"
               "<br><br>\n")
        .arg(title);
}

// The patient lines both questionnaires share.
QString patientLines() {
    // No size is passed, so these lines use the ordinary \"-1\". The placeholder names are shared
    // by both mails and must change in both fillers together.
    return kvsEatLine(QStringLiteral("Identificação do Paciente:"), QStringLiteral("@name")) +
           kvsEatLine(QStringLiteral("Sexo:"), QStringLiteral("@sex")) +
           kvsEatLine(QStringLiteral("Data Nasc.:"), QStringLiteral("@birthdate")) +
           kvsEatLine(QStringLiteral("Idade:"), QStringLiteral("@age"));
}

// Must stay above KVS and EAT: objects in one file are initialised in the order of their
// definitions, and both templates read this string while they are being built.
const QString kRule = QStringLiteral("<br><br><hr><br>\n");

// The score lines use heading size \"3\". @weight is directly followed by a closing tag here,
// unlike in CALC, so a search for it with a trailing space would find nothing.
QString kvsTemplate() {
    return questionnaireHead(QStringLiteral("KVS - Dorvel<sup>®</sup>")) + patientLines() +
           kvsEatLine(QStringLiteral("Peso:"), QStringLiteral("@weight")) +
           kvsEatLine(QStringLiteral("Altura:"), QStringLiteral("@height")) + QStringLiteral("<br>\n") +
           kvsEatLine(QStringLiteral("Avaliação (máximo de 16 pontos):"), QStringLiteral("@quizEvaluation"),
                      "3") +
           kvsEatLine(QStringLiteral("Escore de controle:"), QStringLiteral("@quizScore"), "3") +
           kvsEatLine(QStringLiteral("Avaliação total (máximo 30 pontos):"),
                      QStringLiteral("@quizTotalEvaluation"), "3") +
           QStringLiteral("<br>\n") + kvsEatLine(QStringLiteral("Atenção:"), QStringLiteral("@alert")) +
           kvsEatLine(
               QStringLiteral("Indicador de Desnutrição:"),
               QStringLiteral("De 17 a 23.5 pontos: Risco de Desnutrição. Menos de 17 pontos: Desnutrição")) +
           kRule + QStringLiteral("</body>\n");
}

// Puts the score, warning and recommendation first and the ten statements with their answers after
// the rule, so the result can be read without the details.
QString eatTemplate() {
    QString body =
        questionnaireHead(QStringLiteral("Instrumento de Avaliação de Alimentação (EAT-10)")) +
        patientLines() + QStringLiteral("<br>\n") +
        kvsEatLine(QStringLiteral("Avaliação (máximo de 40 pontos):"), QStringLiteral("@score"), "3") +
        QStringLiteral("<br>\n") + kvsEatLine(QStringLiteral("Atenção:"), QStringLiteral("@alert")) +
        QStringLiteral("<br>\n") +
        kvsEatLine(QStringLiteral("Recomendação:"),
                   QStringLiteral("Se o total de pontos for igual ou maior que 3, o paciente pode ter "
                                  "problemas de deglutição e segurança. Recomenda-se dividir esses "
                                  "resultados com equipe médica/fonoaudiológica.")) +
        kRule;
    // Calling the function is needed here: its list is created on demand, whereas a static member
    // of another file might not be initialised yet.
    const QStringList& questions = EATQuestions::questions();
    // The first arg fills both %1 marks and the second fills %2, so i = 0 gives the heading number
    // 1 and the placeholder @answer1. That name is also the start of @answer10, but item 1 stands
    // earlier in the text, so replaceFirst reaches the right one as long as each answer is filled
    // once.
    for (qsizetype i = 0; i < questions.size(); ++i)
        body +=
            QStringLiteral("<p><font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>%1) "
                           "%2</b><br>\n@answer%1</font></p>\n")
                .arg(i + 1)
                .arg(questions[i]);
    return body + QStringLiteral("<p>&nbsp;</p>\n</body>\n");
}

} // namespace

// Built once at program start; later calls only need a copy to fill in.
const QString Email::KVS = kvsTemplate();
const QString Email::EAT = eatTemplate();

} // namespace pelmora

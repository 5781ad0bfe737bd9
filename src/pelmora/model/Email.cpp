#include "pelmora/model/Email.h"

namespace pelmora {

QString Email::escape(const QString& value) {
    QString out;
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
            out += QStringLiteral("&#64;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Email::replaceFirst(QString& text, const QString& placeholder, const QString& value) {
    const qsizetype at = text.indexOf(placeholder);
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

const QString Email::FormulaBolsoDetails = QStringLiteral(
    "<br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>@weightType :</b> "
    "@selectedWeight</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Calorias por "
    "kilograma:</b> @calKg</font>");

const QString Email::InfusionDetails = QStringLiteral(
    "<infusion>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"3\"><b>– Dados para velocidade de "
    "infusão:</b></font><br><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Em quanto tempo deseja "
    "alcançar o volume?</b> @hours</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Tipo de infusão para "
    "calcular a velocidade:</b> @infusionType</font><br>"
    "@infusionDetails</infusion>");

const QString Email::InfusionContinuedDetails = QStringLiteral(
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o tempo de "
    "infusão?</b> @infusionVelocity</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Meta de Velocidade de "
    "Infusão Contínua:</b> @metaInfusionVelocity</font><br>");

const QString Email::InfusionIntermittentDetails = QStringLiteral(
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o número de "
    "infusões por dia?</b> @infusionsCountPerDay</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Qual o tempo de cada "
    "infusão?</b> @infusionVelocity</font><br>"
    "<font face=\"Arial, Helvetica, sans-serif\" color=\"#000\" size=\"-1\"><b>Meta de Velocidade de "
    "Infusão Intermitente:</b> @metaInfusionVelocity</font><br>");

// ---- Questionnaire templates (filled by the questionnaire screens' work) ------------------------

const QString Email::KVS;
const QString Email::EAT;

} // namespace pelmora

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

const QString Email::CALC;
const QString Email::HarrisDetails;
const QString Email::FormulaBolsoDetails;
const QString Email::InfusionDetails;
const QString Email::InfusionContinuedDetails;
const QString Email::InfusionIntermittentDetails;

// ---- Questionnaire templates (filled by the questionnaire screens' work) ------------------------

const QString Email::KVS;
const QString Email::EAT;

} // namespace pelmora

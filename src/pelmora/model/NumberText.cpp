/*
 * Writes numbers as text and reads typed ones back. The writers test for a finite value first and
 * share one placeholder; whole and oneDecimal both round through roundHalfUp, so halves behave
 * alike in both. The readers return an empty optional instead of a default number.
 */
#include "pelmora/model/NumberText.h"

#include <QLocale>
#include <cmath>

namespace pelmora {

namespace {
const QString kNotANumber = QStringLiteral("--");
}

double NumberText::roundHalfUp(double x) {
    // Compares the fraction instead of adding 0.5 first: that sum itself rounds, and would take
    // 0.49999999999999994 or a large odd integer up. Adding 0.0 turns a negative zero into zero.
    double r = std::floor(x);
    if (x - r >= 0.5)
        r += 1.0;
    return r + 0.0;
}

QString NumberText::whole(double x) {
    if (!std::isfinite(x))
        return kNotANumber;
    return QString::number(roundHalfUp(x), 'f', 0);
}

QString NumberText::plain(double x) {
    if (!std::isfinite(x))
        return kNotANumber;
    // Adding 0.0 keeps a negative zero from being written as "-0".
    return QString::number(x + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString NumberText::oneDecimal(double x) {
    if (!std::isfinite(x))
        return kNotANumber;
    // Scales, rounds and scales back: 64.46 becomes 644.6, then 645, then 64.5.
    return QString::number(roundHalfUp(x * 10.0) / 10.0, 'f', 1);
}

std::optional<double> NumberText::readDecimal(const QString& text) {
    QString t = text.trimmed();
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    // Only the first comma is replaced, so "1,234,5" becomes "1.234,5" and is refused.
    if (comma >= 0)
        t[comma] = QLatin1Char('.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberText::leadingInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    double value = 0.0;
    bool any = false;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        // Accumulates in a double, so a long run of digits cannot overflow an integer.
        value = value * 10.0 + (text.at(i).unicode() - u'0');
        any = true;
    }
    if (!any)
        return std::nullopt;
    return value;
}

} // namespace pelmora

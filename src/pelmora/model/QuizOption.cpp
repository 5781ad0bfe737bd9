/*
 * Turns an option's value text into a number and a row label; text that is no number gives 0
 * points.
 */
#include "pelmora/model/QuizOption.h"

#include "pelmora/model/NumberText.h"

namespace pelmora {

double QuizOption::points() const {
    return value.trimmed().toDouble();
}

QString QuizOption::label() const {
    if (isInformation())
        return question;
    return NumberText::oneDecimal(points()) + QStringLiteral(" = ") + question;
}

} // namespace pelmora

#pragma once

#include "pelmora/model/QuizOption.h"

#include <QList>
#include <QString>
#include <optional>

namespace pelmora {

// One questionnaire item: its label ("A", "10"), its question and its options in order. All
// options share one choice group.
struct QuizItem {
    QString number;
    QString question;
    QList<QuizOption> arrayAsk;

    AnswerGroup* group() const;
    // The selected option, or nullptr.
    const QuizOption* selectedOption() const;
    // The option texts of the information lines, in order.
    QStringList informationLines() const;

    // Sum of the selected values over the items in order; none as soon as an item has no
    // selection.
    static std::optional<double> sumAnswers(const QList<QuizItem>& items);
};

} // namespace pelmora

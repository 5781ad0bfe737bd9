/*
 * Answers questions about an item's selection through the choice group its options share; group()
 * reads it from the first option.
 */
#include "pelmora/model/QuizItem.h"

namespace pelmora {

AnswerGroup* QuizItem::group() const {
    return arrayAsk.isEmpty() ? nullptr : arrayAsk.front().group.get();
}

const QuizOption* QuizItem::selectedOption() const {
    const AnswerGroup* g = group();
    // The index comes from the group, not from this list, so it is compared with the list's size
    // before use.
    if (!g || !g->hasSelection() || g->selectedIndex() >= arrayAsk.size())
        return nullptr;
    return &arrayAsk[g->selectedIndex()];
}

QStringList QuizItem::informationLines() const {
    QStringList lines;
    for (const QuizOption& option : arrayAsk)
        if (option.isInformation())
            lines << option.question;
    return lines;
}

std::optional<double> QuizItem::sumAnswers(const QList<QuizItem>& items) {
    double sum = 0;
    for (const QuizItem& item : items) {
        const AnswerGroup* g = item.group();
        if (!g || !g->hasSelection())
            return std::nullopt;
        // Text that is no number adds 0; an empty item list sums to 0, not to none.
        sum += g->selectedValue().trimmed().toDouble();
    }
    return sum;
}

} // namespace pelmora

/*
 * Keeps one choice and one lock and signals only real changes, so setting the current state again
 * from a slot cannot start a loop.
 */
#include "pelmora/model/AnswerGroup.h"

namespace pelmora {

AnswerGroup::AnswerGroup(QObject* parent) : QObject(parent) {}

bool AnswerGroup::select(int index, const QString& value) {
    if (!enabled_ || index < 0)
        return false;
    if (index == selectedIndex_ && value == selectedValue_)
        return true;
    selectedIndex_ = index;
    selectedValue_ = value;
    // Emitted after both fields are set, so slots read the new pair.
    Q_EMIT selectionChanged(index);
    return true;
}

void AnswerGroup::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Q_EMIT enabledChanged(enabled);
}

} // namespace pelmora

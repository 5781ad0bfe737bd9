/*
 * Holds the current pick of a group and signals only real changes: repeating the current index and
 * value returns true silently, while a disabled group or a negative index is refused with false.
 */
#include "pelmora/model/ChoiceGroup.h"

namespace pelmora {

ChoiceGroup::ChoiceGroup(QObject* parent) : QObject(parent) {}

bool ChoiceGroup::select(int index, const QString& value) {
    if (!enabled_ || index < 0)
        return false;
    if (index == selectedIndex_ && value == selectedValue_)
        return true;
    selectedIndex_ = index;
    selectedValue_ = value;
    Q_EMIT selectionChanged(index);
    return true;
}

void ChoiceGroup::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Q_EMIT enabledChanged(enabled);
}

} // namespace pelmora

/*
 * Tells whether a row holds a usable value and gives the texts shown for it; a height of only
 * spaces counts as empty.
 */
#include "pelmora/model/HarrisRow.h"

namespace pelmora {

bool HarrisRow::hasSelectedValue() const {
    if (!selectedValue.isValid() || selectedValue.isNull())
        return false;
    // Only text can be blank: a numeric 0 counts as picked.
    if (selectedValue.typeId() == QMetaType::QString)
        return !selectedValue.toString().trimmed().isEmpty();
    return true;
}

QString HarrisRow::displayText() const {
    if (isHeight())
        return selectedValue.toString();
    return hasSelectedValue() ? selectedLabel : QStringLiteral("Selecione...");
}

QString HarrisRow::unitText() const {
    return isHeight() ? QStringLiteral("cm") : QString();
}

} // namespace pelmora

#include "platform/ChoiceRow.h"

#include <algorithm>

namespace platform {

ChoiceRow::ChoiceRow(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // The group decides what stays checked; rows under one parent must not exclude each other.
    setAutoExclusive(false);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ChoiceRow::sizeHint() const {
    const QSize base = QRadioButton::sizeHint();
    return {base.width(), std::max(base.height(), minimumRowHeight)};
}

} // namespace platform

#include "platform/ChoiceRow.h"

#include "platform/FocusRing.h"

#include <QPainter>
#include <algorithm>

namespace platform {

ChoiceRow::ChoiceRow(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // A row lives in its ChoiceGroup's button group, which alone decides what stays checked (Qt
    // applies no auto-exclusivity to grouped buttons, so two groups under one parent stay apart).
    // Auto-exclusivity stays on because it is what tells screen readers this is a radio button.
    setAutoExclusive(true);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ChoiceRow::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    if (FocusRing::shows(this)) {
        QPainter painter(this);
        FocusRing::paint(painter, rect());
    }
}

QSize ChoiceRow::sizeHint() const {
    const QSize base = QRadioButton::sizeHint();
    return {base.width(), std::max(base.height(), minimumRowHeight)};
}

} // namespace platform

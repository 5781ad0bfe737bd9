/*
 * Exposes a label's text to screen readers character by character, including where each one is
 * drawn. The geometry is not asked of the label: layOut() repeats its plain-text layout in a
 * temporary QTextLayout for each query, and characterRect() and offsetAtPoint() convert between
 * that layout and the screen. Offsets count characters of the label's raw text throughout, so what
 * changes the text for drawing must keep its length.
 */
#include "platform/private/AccessibleLabelText.h"

#include <QLabel>
#include <QTextLayout>
#include <algorithm>

namespace platform {

AccessibleLabelText::AccessibleLabelText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleLabelText::label() const {
    return static_cast<QLabel*>(widget());
}

QString AccessibleLabelText::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && label()->accessibleName().isEmpty()) {
        // Break chances the program put in for the layout are not read out.
        QString name = label()->text();
        // Zero-width spaces leave only this copy; the text interface keeps them, so its offsets
        // still match the label's text.
        name.remove(QChar(0x200B));
        return name;
    }
    return QAccessibleWidget::text(t);
}

void* AccessibleLabelText::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters with two base classes: the text interface part lies at another address than
    // the object's start, and the caller gets only a void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLabelText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString AccessibleLabelText::shown() const {
    QString text = label()->text();
    // QTextLayout breaks lines at the separator, not at "\n"; swapping one character for one
    // leaves the offsets unchanged.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QString AccessibleLabelText::text(int startOffset, int endOffset) const {
    const QString all = label()->text();
    // A negative or too large end means the end of the text: for "Hello", (2, -1) gives "llo" and
    // (5, -1) gives an empty string.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    if (startOffset < 0 || startOffset >= endOffset)
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

int AccessibleLabelText::characterCount() const {
    return static_cast<int>(label()->text().size());
}

QPointF AccessibleLabelText::layOut(QTextLayout& layout) const {
    // As the label paints plain text: its contents less the margin, the lines broken at words
    // when it wraps, the block placed by the label's alignment.
    const QLabel* l = label();
    const int margin = l->margin();
    const QRect area = l->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align = l->alignment();
    QTextOption option;
    option.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.setFont(l->font());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        qreal x = 0;
        if (align & Qt::AlignRight)
            x = area.width() - line.naturalTextWidth();
        else if (align & Qt::AlignHCenter)
            x = (area.width() - line.naturalTextWidth()) / 2;
        line.setPosition(QPointF(x, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = area.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    // Line positions stay relative to the block, so callers add this origin to reach label
    // coordinates or subtract it to come back.
    return QPointF(area.left(), area.top() + top);
}

QRect AccessibleLabelText::characterRect(int offset) const {
    const QString text = shown();
    if (offset < 0 || offset >= text.size())
        return {};
    QTextLayout layout(text);
    const QPointF origin = layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid())
        return {};
    const qreal from = line.cursorToX(offset);
    // The last character of a line ends at the line's natural right edge, as the next offset may
    // belong to the following line. In right-to-left text the end lies left of the start, hence
    // the min and abs below.
    const qreal to = offset + 1 < line.textStart() + line.textLength() ? line.cursorToX(offset + 1)
                                                                       : line.x() + line.naturalTextWidth();
    const QRectF local(origin.x() + std::min(from, to), origin.y() + line.y(), std::abs(to - from),
                       line.height());
    return QRect(label()->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

int AccessibleLabelText::offsetAtPoint(const QPoint& point) const {
    QTextLayout layout(shown());
    const QPointF origin = layOut(layout);
    const QPointF local = QPointF(label()->mapFromGlobal(point)) - origin;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Only the height decides the line, so a point beside the text still gets an offset; one
        // above or below the block gives -1.
        if (local.y() >= line.y() && local.y() < line.y() + line.height())
            return line.xToCursor(local.x());
    }
    return -1;
}

QString AccessibleLabelText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return {};
}

} // namespace platform

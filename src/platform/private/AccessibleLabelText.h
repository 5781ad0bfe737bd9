#pragma once

#include <QAccessibleWidget>

class QLabel;
class QTextLayout;

namespace platform {

// The interface of a label marked with AccessibleLabel::mark: its characters and where each one
// is drawn, read through the text interface.
class AccessibleLabelText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabelText(QLabel* label);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
    // The text as drawn: line breaks as the layout takes them.
    QString shown() const;
    // Lays the text out as the label draws it; returns the top left of the laid-out text.
    QPointF layOut(QTextLayout& layout) const;
};

} // namespace platform

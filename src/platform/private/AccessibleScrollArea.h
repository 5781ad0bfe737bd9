#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

class QAbstractScrollArea;

namespace platform {

// What a screen reader sees of a scroll area: its viewport, then the scroll bars and the corner
// while they are shown. The children are counted again on every call and an index past the end
// answers nothing: a reader that counted them before a scroll bar hid (the page changing under it)
// asks for a child that is no longer there.
class AccessibleScrollArea : public QAccessibleWidget {
public:
    explicit AccessibleScrollArea(QAbstractScrollArea* area);

    // Registers the interface with Qt's accessibility for every plain scroll area (once).
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QWidgetList children() const;
};

} // namespace platform

#pragma once

#include <QAccessibleWidget>

namespace platform {

class TabBar;

// A TabBar as screen readers see it: a page-tab list, or the group of a choice's radio buttons.
class AccessibleTabList : public QAccessibleWidget {
public:
    explicit AccessibleTabList(TabBar* bar);

    QAccessible::Role role() const override;
    // Only the tabs themselves are its children.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    TabBar* bar() const;
};

} // namespace platform

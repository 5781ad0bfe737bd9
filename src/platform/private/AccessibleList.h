#pragma once

#include <QAccessibleWidget>

namespace platform {

class ListView;

// What a screen reader sees of a ListView: a list whose children are its rows.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(ListView* list);

    // Registers the interfaces of lists and rows with Qt's accessibility (once).
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessible::State state() const override;

private:
    ListView* list() const;
};

} // namespace platform

#pragma once

#include <QAccessibleWidget>

namespace platform {

class ItemRenderer;

// One row of a list for a screen reader: a list item named by its label, selected or not, whose
// press (or toggle) action chooses it as a tap does.
class AccessibleListRow : public QAccessibleWidget {
public:
    explicit AccessibleListRow(ItemRenderer* row);

    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ItemRenderer* row() const;
};

} // namespace platform

#pragma once

#include <QAccessibleWidget>

namespace pelmora {

class DropDownButton;

// What a screen reader announces of a DropDownButton: a drop-down field named by its caption, with
// the value it shows; pressing it opens its picker as a tap does, while it is on screen and enabled.
class AccessibleDropDown : public QAccessibleWidget {
public:
    explicit AccessibleDropDown(DropDownButton* button);

    // Registers the interface with Qt's accessibility (once).
    static void install();

    QString text(QAccessible::Text t) const override;
    // The text and arrow inside are its own drawing, not children to visit.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    DropDownButton* button() const;
};

} // namespace pelmora

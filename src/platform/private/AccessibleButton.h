#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace platform {

// Any button as screen readers and switch access see it: a push button, a check box or a radio
// button by what it is, named by its accessible name or caption. Its actions keep one order in
// every state and do what a tap does; a button out of reach (hidden, disabled, or in a panel out
// of view) refuses them, so nothing hidden can be pressed.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton* button);

    // Registers the interface with Qt's accessibility (once); the stage does it, before any button
    // is made (Qt may make a button's interface as the button is set up).
    static void install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const;
};

} // namespace platform

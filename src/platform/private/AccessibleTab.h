#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace platform {

class TabBar;

// One tab of a TabBar as screen readers and switch access see it: a page tab that is selected
// while it is the bar's selection, or a radio button that is checked, as the bar's kind says. Its
// actions, always in the same order, do what a tap does; a tab out of reach does nothing.
class AccessibleTab : public QAccessibleWidget {
public:
    explicit AccessibleTab(QAbstractButton* tab);

    // Registers the interfaces of tab bars and their tabs with Qt's accessibility (once).
    static void install();
    // Marks a button as a tab of its parent bar; done as it is made.
    static void markTab(QAbstractButton* tab);
    static bool isTab(const QObject* object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* tab() const;
    TabBar* bar() const;
    bool isChoice() const;
};

} // namespace platform

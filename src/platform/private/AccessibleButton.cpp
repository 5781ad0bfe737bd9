/*
 * Supplies Qt's accessibility layer with an interface for buttons that no more specific interface
 * covers. Once install() has registered it, the factory is offered a class name with an object and
 * answers nullptr to leave that object to other factories. The interface holds no state of its
 * own: role, state, texts and actions are read from the live button when asked for. The action
 * list ignores whether the button can be reached, so doAction() checks that itself before it acts.
 */
#include "platform/private/AccessibleButton.h"

#include "platform/AccessibleOverride.h"
#include "platform/private/AccessibleTab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace platform {

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Qt's own button classes, reached for every button class of ours that has no interface of
    // its own; a tab of a tab bar has its own.
    static const QStringList names{QStringLiteral("QPushButton"), QStringLiteral("QToolButton"),
                                   QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),
                                   QStringLiteral("QAbstractButton")};
    // Qt asks with the object's own class name first, then with its base classes' names, so
    // nullptr for a subclass's name only defers the answer.
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || !names.contains(className) || AccessibleTab::isTab(button))
        return nullptr;
    // A button with a menu is passed on to other factories, as the actions here know nothing of a
    // menu.
    if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
        return nullptr;
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu())
        return nullptr;
    return new AccessibleButton(button);
}

// A caption's mnemonic marks are not read out ("&&" stands for one "&").
QString withoutMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "Save && E&xit" becomes "Save & Exit": the pair yields one "&" and the extra step skips
        // its second half, while a single mark is dropped, even at the end.
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                text.append(u'&'), ++i;
            continue;
        }
        text.append(caption.at(i));
    }
    return text;
}
} // namespace

AccessibleButton::AccessibleButton(QAbstractButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

void AccessibleButton::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

QAbstractButton* AccessibleButton::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::Role AccessibleButton::role() const {
    // Must precede the isCheckable() test: radio buttons are checkable too and would be reported
    // as check boxes.
    if (qobject_cast<QRadioButton*>(button()))
        return QAccessible::RadioButton;
    if (qobject_cast<QCheckBox*>(button()) || button()->isCheckable())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State AccessibleButton::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->isCheckable()) {
        s.checkable = true;
        s.checked = button()->isChecked();
    }
    s.pressed = button()->isDown();
    if (auto* push = qobject_cast<QPushButton*>(button()))
        s.defaultButton = push->isDefault();
    if (!AccessibleOverride::isReachable(button()))
        s.focusable = false;
    return s;
}

QString AccessibleButton::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        // An icon-only button without an accessible name or caption is still named, by its
        // tooltip.
        QString name = button()->accessibleName();
        if (name.isEmpty())
            name = withoutMnemonic(button()->text());
        if (name.isEmpty())
            name = button()->toolTip();
        return name;
    }
    case QAccessible::Description: {
        const QString description = button()->accessibleDescription();
        return description.isEmpty() ? button()->toolTip() : description;
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList AccessibleButton::actionNames() const {
    // One list in one order, whatever the state.
    QStringList names;
    if (button()->isCheckable())
        names << toggleAction();
    else
        names << pressAction();
    if (button()->focusPolicy() != Qt::NoFocus)
        names << setFocusAction();
    return names;
}

void AccessibleButton::doAction(const QString& actionName) {
    if (!AccessibleOverride::isReachable(button()))
        return;
    // A press on a checkable button is accepted as a toggle although actionNames() lists only the
    // toggle for it.
    if (actionName == toggleAction() || (actionName == pressAction() && button()->isCheckable())) {
        // A check goes the way a tap takes it (an exclusive group keeps its checked row).
        button()->click();
    } else if (actionName == pressAction()) {
        // Pressed in view, then released a moment later, as a tap looks.
        button()->animateClick();
    } else if (actionName == setFocusAction() && button()->focusPolicy() != Qt::NoFocus) {
        button()->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace platform

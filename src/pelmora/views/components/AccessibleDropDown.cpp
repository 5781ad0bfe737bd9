/*
 * Describes a DropDownButton to assistive technology as a combo box. install() registers a factory
 * with Qt, which calls it when an accessible interface is needed for an object. The interface
 * keeps no copy of the field's data: name, value and state are read from the button at each query,
 * and actions are carried out on it.
 */
#include "pelmora/views/components/AccessibleDropDown.h"

#include "pelmora/views/components/DropDownButton.h"
#include "platform/AccessibleOverride.h"

namespace pelmora {

namespace {
// The name must match the class's meta-object name exactly, namespace included, or the cast is
// never reached. Returning null lets Qt try its other factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("pelmora::DropDownButton"))
        return new AccessibleDropDown(static_cast<DropDownButton*>(object));
    return nullptr;
}
} // namespace

AccessibleDropDown::AccessibleDropDown(DropDownButton* button)
    : QAccessibleWidget(button, QAccessible::ComboBox) {}

// The static's initialiser runs on the first call alone, so calling this repeatedly is harmless.
void AccessibleDropDown::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

DropDownButton* AccessibleDropDown::button() const {
    return static_cast<DropDownButton*>(widget());
}

// A field without an accessible name is announced by its tooltip instead.
QString AccessibleDropDown::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        const QString name = button()->accessibleName();
        return name.isEmpty() ? button()->toolTip() : name;
    }
    case QAccessible::Value:
        return button()->label();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList AccessibleDropDown::actionNames() const {
    // One list in one order whatever the state: a field out of reach refuses them all.
    return {pressAction(), showMenuAction(), setFocusAction()};
}

QAccessible::State AccessibleDropDown::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (!platform::AccessibleOverride::isReachable(button()))
        s.focusable = false;
    return s;
}

void AccessibleDropDown::doAction(const QString& actionName) {
    // A hidden or disabled field's picker stays shut, as it does to a tap.
    if (!platform::AccessibleOverride::isReachable(button()))
        return;
    // Pressing and opening the menu are the same act here: click() emits the button's usual
    // signals, so the picker opens through the same connections as a tap. Unknown action names do
    // nothing.
    if (actionName == pressAction() || actionName == showMenuAction())
        button()->click();
    else if (actionName == setFocusAction() && button()->focusPolicy() != Qt::NoFocus)
        button()->setFocus(Qt::OtherFocusReason);
}

} // namespace pelmora

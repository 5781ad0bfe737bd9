/*
 * Describes a DropDownButton to Qt's accessibility layer as a combo box. install() registers a
 * factory that Qt calls with an object's class name; the interface it makes reads name and value
 * from the button on each request and turns actions into clicks.
 */
#include "pelmora/views/components/AccessibleDropDown.h"

#include "pelmora/views/components/DropDownButton.h"

namespace pelmora {

namespace {
// The name compared is the meta-object's, namespace included, so renaming the class means changing
// this string too. The match is what justifies the cast; null leaves other classes to other
// factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("pelmora::DropDownButton"))
        return new AccessibleDropDown(static_cast<DropDownButton*>(object));
    return nullptr;
}
} // namespace

AccessibleDropDown::AccessibleDropDown(DropDownButton* button)
    : QAccessibleWidget(button, QAccessible::ComboBox) {}

void AccessibleDropDown::install() {
    // The static's initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

DropDownButton* AccessibleDropDown::button() const {
    return static_cast<DropDownButton*>(widget());
}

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
    return QAccessibleWidget::actionNames() << pressAction() << showMenuAction();
}

void AccessibleDropDown::doAction(const QString& actionName) {
    // Both actions open the picker by a click. On a disabled button they are dropped, not passed
    // on to the base class.
    if (actionName == pressAction() || actionName == showMenuAction()) {
        if (button()->isEnabled())
            button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace pelmora

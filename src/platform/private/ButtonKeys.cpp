/*
 * Filters the application's events and turns a plain Return or Enter press on the focused button
 * into a click, consuming the key.
 */
#include "platform/private/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace platform {

void ButtonKeys::install() {
    static ButtonKeys* installed = nullptr;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new ButtonKeys;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key repeats, and without this test would click again and again. The keypad modifier
    // is let through because the number pad's Enter carries it.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat() ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace platform

/*
 * Walks Qt's window-wide focus chain to list a panel's Tab stops, from which the first reachable
 * one is picked and focused, and links given widgets into that order.
 */
#include "platform/FocusChain.h"

#include "platform/AccessibleOverride.h"

#include <QWidget>

namespace platform {

namespace {
// Click-only focus fails the mask test, and a widget with a focus proxy is left out because its
// focus lands on the proxy.
bool isStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}
} // namespace

QList<QWidget*> FocusChain::stopsIn(QWidget* panel) {
    QList<QWidget*> stops;
    if (!panel)
        return stops;
    if (isStop(panel))
        stops << panel;
    // The chain runs through the whole window; the panel's part of it is what lies inside it.
    for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && isStop(w))
            stops << w;
    }
    return stops;
}

QWidget* FocusChain::firstIn(QWidget* panel) {
    for (QWidget* w : stopsIn(panel)) {
        if (AccessibleOverride::isReachable(w))
            return w;
    }
    return nullptr;
}

bool FocusChain::focusFirstIn(QWidget* panel, Qt::FocusReason reason) {
    QWidget* first = firstIn(panel);
    if (!first)
        return false;
    first->setFocus(reason);
    return true;
}

void FocusChain::chain(const QList<QWidget*>& widgets) {
    // Pairs are linked front to back; with A, null, B neither pair is linked.
    for (qsizetype i = 1; i < widgets.size(); ++i) {
        if (widgets[i - 1] && widgets[i])
            QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

} // namespace platform

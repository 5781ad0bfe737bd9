#pragma once

#include <QList>
#include <Qt>

class QWidget;

namespace platform {

// The keyboard's Tab order seen from one part of a window: the controls of a panel in that order,
// the first one a user can reach now, and moving the focus there.
class FocusChain {
public:
    FocusChain() = delete;

    // The panel's own Tab stops (itself included), in Tab order, shown or not.
    static QList<QWidget*> stopsIn(QWidget* panel);
    // The first of them that is on screen, enabled and in no panel out of view; nullptr for none.
    static QWidget* firstIn(QWidget* panel);
    // Gives the focus to firstIn(panel); false when it has none.
    static bool focusFirstIn(QWidget* panel, Qt::FocusReason reason = Qt::OtherFocusReason);
    // Chains the widgets one after another in the Tab order.
    static void chain(const QList<QWidget*>& widgets);
};

} // namespace platform

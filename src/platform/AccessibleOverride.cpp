/*
 * Changes what assistive tools learn about a widget, steered by dynamic properties on the widget
 * itself. The mark functions store a kind, from which the factory makes an Overridden interface
 * when Qt asks for one. setBusy() and setOutOfView() store a flag that this interface reads at
 * each query, and then announce the change. isReachable() reads the same out-of-view flag, so both
 * views of a panel agree.
 */
#include "platform/AccessibleOverride.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
const char* const kindProperty = "platformAccessibleOverride";
const char* const busyProperty = "platformAccessibleBusy";
const char* const outProperty = "platformAccessibleOutOfView";

// Starts at 1 because a missing property reads as 0, which the factory takes as unmarked.
enum Kind { Decorative = 1, BusyLayer, Movable };

class Overridden : public QAccessibleWidget {
public:
    Overridden(QWidget* widget, Kind kind)
        : QAccessibleWidget(widget, kind == Decorative  ? QAccessible::NoRole
                                    : kind == BusyLayer ? QAccessible::Animation
                                                        : QAccessible::Pane),
          kind_(kind) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The out-of-view flag is honoured for every kind, not just for Movable.
        if (kind_ == Decorative || widget()->property(outProperty).toBool()) {
            s.invisible = true;
            s.offscreen = true;
            s.focusable = false;
        }
        if (kind_ == BusyLayer)
            s.busy = widget()->property(busyProperty).toBool();
        return s;
    }
    // childCount() and child() have to agree: a decorative widget hides what it holds in both.
    int childCount() const override { return kind_ == Decorative ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return kind_ == Decorative ? nullptr : QAccessibleWidget::child(index);
    }
    QString text(QAccessible::Text t) const override {
        return kind_ == Decorative ? QString() : QAccessibleWidget::text(t);
    }

private:
    Kind kind_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const int kind = widget->property(kindProperty).toInt();
    if (kind < Decorative || kind > Movable)
        return nullptr;
    return new Overridden(widget, static_cast<Kind>(kind));
}

void mark(QWidget* widget, Kind kind) {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
    if (widget)
        widget->setProperty(kindProperty, static_cast<int>(kind));
}

// The state passed on names the bits that changed, not their new values. Clients ask state() for
// those, so the property must be set before this call.
void announce(QWidget* widget, QAccessible::State changed) {
    if (QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}
} // namespace

void AccessibleOverride::markDecorative(QWidget* widget) {
    mark(widget, Decorative);
}

void AccessibleOverride::markBusyLayer(QWidget* widget) {
    mark(widget, BusyLayer);
}

void AccessibleOverride::setBusy(QWidget* widget, bool busy) {
    // An unset flag reads as false, so a first call with false changes and announces nothing.
    if (!widget || widget->property(busyProperty).toBool() == busy)
        return;
    widget->setProperty(busyProperty, busy);
    QAccessible::State changed;
    changed.busy = true;
    announce(widget, changed);
}

void AccessibleOverride::markMovable(QWidget* widget) {
    mark(widget, Movable);
}

void AccessibleOverride::setOutOfView(QWidget* widget, bool out) {
    if (!widget || widget->property(outProperty).toBool() == out)
        return;
    widget->setProperty(outProperty, out);
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    announce(widget, changed);
}

bool AccessibleOverride::isDecorative(const QWidget* widget) {
    return widget && widget->property(kindProperty).toInt() == Decorative;
}

bool AccessibleOverride::isReachable(const QWidget* widget) {
    if (!widget || !widget->isEnabled() || !widget->isVisible())
        return false;
    // Starts at the widget itself and climbs through its parents, because the flag is stored on
    // the moved panel alone and not on what it holds.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property(outProperty).toBool())
            return false;
    }
    return true;
}

} // namespace platform

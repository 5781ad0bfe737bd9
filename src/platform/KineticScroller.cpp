#include "platform/KineticScroller.h"

#include "platform/private/AccessibleScrollArea.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScroller>
#include <QScrollerProperties>

namespace platform {

namespace {
const char* const kineticProperty = "platformKineticScrolling";

// The touch-flick gesture shared by every view. Each gesture grab of the scroller registers a new
// recognizer, which the gesture manager never frees when its view goes. One grab, on an object that is
// never destroyed, registers one recognizer per application, which the gesture manager frees with the
// application; the views take part in its gesture with scrollers of their own.
Qt::GestureType sharedFlickGesture() {
    static QObject* anchor = nullptr;
    static QCoreApplication* grabbedFor = nullptr;
    static Qt::GestureType type = Qt::GestureType(0);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return Qt::GestureType(0);
    if (!anchor) {
        anchor = new QObject; // outlives the gesture manager, so its grab is never given back
        anchor->setObjectName(QStringLiteral("platformKineticGestureAnchor"));
    }
    if (grabbedFor != app) {
        type = QScroller::grabGesture(anchor, QScroller::TouchGesture);
        grabbedFor = app;
    }
    return type;
}
} // namespace

void KineticScroller::enable(QAbstractScrollArea* area) {
    if (!area || isEnabled(area))
        return;
    AccessibleScrollArea::install();
    QWidget* target = area->viewport();
    const Qt::GestureType gesture = sharedFlickGesture();
    if (gesture == Qt::GestureType(0))
        return;
    // The gesture finds the view's scroller when it starts, so the scroller comes first.
    QScroller* scroller = QScroller::scroller(target);
    QScrollerProperties props = scroller->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.5);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.2);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(props);
    target->setAttribute(Qt::WA_AcceptTouchEvents);
    target->grabGesture(gesture);
    area->setProperty(kineticProperty, true);
}

void KineticScroller::disable(QAbstractScrollArea* area) {
    if (!area || !isEnabled(area))
        return;
    QWidget* target = area->viewport();
    target->ungrabGesture(sharedFlickGesture());
    if (QScroller::hasScroller(target))
        QScroller::scroller(target)->stop();
    area->setProperty(kineticProperty, false);
}

bool KineticScroller::isEnabled(const QAbstractScrollArea* area) {
    return area && area->property(kineticProperty).toBool();
}

} // namespace platform

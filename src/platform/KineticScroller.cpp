#include "platform/KineticScroller.h"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace platform {

namespace {
const char* const kineticProperty = "platformKineticScrolling";
} // namespace

void KineticScroller::enable(QAbstractScrollArea* area) {
    if (!area || isEnabled(area))
        return;
    QWidget* target = area->viewport();
    QScroller::grabGesture(target, QScroller::TouchGesture);
    QScrollerProperties props = QScroller::scroller(target)->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.5);
    props.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.2);
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(target)->setScrollerProperties(props);
    area->setProperty(kineticProperty, true);
}

void KineticScroller::disable(QAbstractScrollArea* area) {
    if (!area || !isEnabled(area))
        return;
    QScroller::ungrabGesture(area->viewport());
    area->setProperty(kineticProperty, false);
}

bool KineticScroller::isEnabled(const QAbstractScrollArea* area) {
    return area && area->property(kineticProperty).toBool();
}

} // namespace platform

#include "pelmora/views/components/PageScroller.h"

namespace pelmora {

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

} // namespace pelmora

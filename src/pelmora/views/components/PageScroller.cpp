#include "pelmora/views/components/PageScroller.h"

namespace pelmora {

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own controls take the focus; the nameless frame around them is no Tab stop.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

} // namespace pelmora

#include "pelmora/views/info/InfoView.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/Color.h"
#include "pelmora/views/components/BusyIndicator.h"
#include "pelmora/views/components/PageArea.h"
#include "platform/GroundColor.h"

namespace pelmora {

InfoView::InfoView(QWidget* parent)
    : SectionScreen(QStringLiteral("Informações"), parent), pageArea_(new PageArea(this, this)),
      busy_(new BusyIndicator(this)) {
    setObjectName(QStringLiteral("InfoScreen"));
    platform::GroundColor::apply(this, Color::of(0xFFFFFF));

    setActionBarLook(QStringLiteral("info"));
    setTitleColor(Color::of(Color::LIGHT_BLUE));

    pagePath_ = HTML::saveHTML(InfoHTML::text(), QStringLiteral("inf.html"));
    pageArea_->setShowAfterResize(true);
    // Until the page lies over the screen, and while it waits to be placed again after a change of
    // size, the screen shows that it is busy instead of an empty white page or a cut-off old one.
    busy_->setDimmed(false);
    connect(pageArea_, &PageArea::placed, busy_, &QWidget::hide);
    if (!pagePath_.isEmpty())
        pageArea_->loadLater(pagePath_, firstLoadDelayMs);
    else
        busy_->hide();
}

void InfoView::resizeEvent(QResizeEvent* event) {
    SectionScreen::resizeEvent(event);
    if (!WebView::hasContent() || !pageArea_->canPlace())
        return;
    WebView::hide();
    busy_->show();
}

InfoView::~InfoView() = default;

QRect InfoView::rectOnSurface() const {
    return pageArea_->pageRect();
}

} // namespace pelmora

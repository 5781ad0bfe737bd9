#include "pelmora/views/info/InfoView.h"

#include "pelmora/control/HTML.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/Color.h"
#include "pelmora/views/components/PageArea.h"

#include <QPalette>

namespace pelmora {

InfoView::InfoView(QWidget* parent)
    : SectionScreen(QStringLiteral("Informações"), parent), pageArea_(new PageArea(this, this)) {
    setObjectName(QStringLiteral("InfoScreen"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Color::of(0xFFFFFF));
    setPalette(look);

    setActionBarLook(QStringLiteral("info"));
    setTitleColor(Color::of(Color::LIGHT_BLUE));

    pagePath_ = HTML::saveHTML(InfoHTML::text(), QStringLiteral("inf.html"));
    pageArea_->setShowAfterResize(true);
    if (!pagePath_.isEmpty())
        pageArea_->loadLater(pagePath_, firstLoadDelayMs);
}

InfoView::~InfoView() = default;

QRect InfoView::rectOnSurface() const {
    return pageArea_->pageRect();
}

} // namespace pelmora

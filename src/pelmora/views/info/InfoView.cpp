#include "pelmora/views/info/InfoView.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/WebView.h"
#include "pelmora/model/InfoHTML.h"
#include "pelmora/util/Color.h"
#include "pelmora/views/Shell.h"
#include "trelix/util/Util.h"

#include <QPalette>
#include <QPointer>
#include <QUrl>

namespace pelmora {

InfoView::InfoView(QWidget* parent) : SectionScreen(QStringLiteral("Informações"), parent) {
    setObjectName(QStringLiteral("InfoScreen"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Color::of(0xFFFFFF));
    setPalette(look);

    setActionBarLook(QStringLiteral("info"));
    setTitleColor(Color::of(Color::LIGHT_BLUE));

    pagePath_ = HTML::saveHTML(InfoHTML::text(), QStringLiteral("inf.html"));
    QPointer<InfoView> self(this);
    firstLoad_ = trelix::Util::doLater(
        [self] {
            if (self) {
                self->firstLoad_ = -1;
                self->placeAndLoad();
            }
        },
        firstLoadDelayMs);
}

InfoView::~InfoView() {
    cancelPending(firstLoad_);
    cancelPending(resized_);
}

QRect InfoView::rectOnSurface() const {
    QWidget* surface = WebView::stage();
    if (!surface || !surface->isAncestorOf(this))
        return {};
    return QRect(mapTo(surface, QPoint(0, 0)), size());
}

bool InfoView::isOnSurface() const {
    // The page lies over everything: once the main menu is opening over this screen, it must not
    // come back on top of the menu.
    const Shell* shell = Shell::current();
    if (shell && shell->isMainMenuOpen())
        return false;
    return isVisible() && !rectOnSurface().isEmpty();
}

void InfoView::placeAndLoad() {
    if (!isOnSurface() || pagePath_.isEmpty())
        return;
    WebView::setBounds(rectOnSurface());
    WebView::loadHTML(QUrl::fromLocalFile(pagePath_).toString());
}

void InfoView::placeAndShow() {
    if (!isOnSurface())
        return;
    WebView::setBounds(rectOnSurface());
    WebView::show();
}

void InfoView::resizeEvent(QResizeEvent* event) {
    SectionScreen::resizeEvent(event);
    // Layout sends several sizes in a row; only the last one places the view.
    cancelPending(resized_);
    QPointer<InfoView> self(this);
    resized_ = trelix::Util::doLater(
        [self] {
            if (self) {
                self->resized_ = -1;
                self->placeAndShow();
            }
        },
        resizeDelayMs);
}

void InfoView::cancelPending(std::int32_t& id) {
    if (id >= 0)
        trelix::Util::stopDoLaterAction(id);
    id = -1;
}

} // namespace pelmora

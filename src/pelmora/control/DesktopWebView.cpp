/*
 * Shows local pages in a text widget and tells its handlers how each load went. A load takes the
 * page text from memory or disk, keeps it with its location, fits it to the widget's width and
 * shows it; a new viewport fits the kept text again. A clicked link is first offered to the
 * handlers, then scrolls within the page or becomes a load itself. Load outcomes are posted to the
 * run loop, so they reach the handlers set when the event runs.
 */
#include "pelmora/control/DesktopWebView.h"

#include "pelmora/control/HTML.h"
#include "pelmora/control/RichTextAdapter.h"
#include "pelmora/control/RichTextPage.h"
#include "trelix/util/RunLoop.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace pelmora {

namespace {
// The size of a page's picture, read from its file next to the page (a query suffix is ignored).
RichTextAdapter::PictureSize picturesNextTo(const QUrl& page) {
    return [page](const QString& source) {
        const QUrl resolved = page.resolved(QUrl(source));
        return resolved.isLocalFile() ? QImageReader(resolved.toLocalFile()).size() : QSize();
    };
}
} // namespace

DesktopWebView::DesktopWebView() : page_(new RichTextPage) {
    page_->hide();
    QObject::connect(page_, &QTextBrowser::anchorClicked, page_,
                     [this](const QUrl& link) { onAnchorClicked(link); });
}

DesktopWebView::~DesktopWebView() {
    *alive_ = false;
    // The surface may already have deleted its child page.
    delete page_.data();
}

void DesktopWebView::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
}

void DesktopWebView::attach(QWidget* surface) {
    if (!page_ || !surface)
        return;
    if (page_->parentWidget() != surface)
        page_->setParent(surface);
    page_->setGeometry(viewport_);
    // setParent leaves a widget hidden, so the page must be shown after it has moved to the
    // surface.
    page_->show();
    page_->raise();
}

void DesktopWebView::detach() {
    if (!page_)
        return;
    page_->hide();
    page_->setParent(nullptr);
}

bool DesktopWebView::isAttached() const {
    // Asks isHidden, not isVisible: a page on a surface that is not itself on screen yet still
    // counts as attached.
    return page_ && page_->parentWidget() != nullptr && !page_->isHidden();
}

void DesktopWebView::setViewport(const QRect& rect) {
    viewport_ = rect;
    if (!page_)
        return;
    page_->setGeometry(rect);
    if (!pageText_.isEmpty())
        showPageText();
}

void DesktopWebView::showPageText() {
    const QMargins edges = RichTextAdapter::contentPadding(pageText_);
    page_->showPage(RichTextAdapter::adapt(pageText_, page_->textWidth(edges), picturesNextTo(location_)),
                    location_, edges);
}

void DesktopWebView::loadURL(const QString& address) {
    const QUrl url(address);
    location_ = url;
    if (!url.isLocalFile()) {
        report([address](const Handlers& h) {
            if (h.error)
                h.error(QStringLiteral("not a local page: %1").arg(address));
        });
        return;
    }
    // A page that could not be written to storage is shown from the writer's memory.
    const QString kept = HTML::pageInMemory(url.toLocalFile());
    // Null means that no page is held under this path, so the file is read instead.
    if (!kept.isNull()) {
        pageText_ = kept;
    } else {
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            report([message = file.errorString()](const Handlers& h) {
                if (h.error)
                    h.error(message);
            });
            return;
        }
        pageText_ = QString::fromUtf8(file.readAll());
    }
    if (page_) {
        showPageText();
        if (url.hasFragment())
            page_->scrollToAnchor(url.fragment());
    }
    // Both calls share one event, so the new location is known before completion is reported.
    report([address](const Handlers& h) {
        if (h.locationChanged)
            h.locationChanged(address);
        if (h.complete)
            h.complete();
    });
}

QImage DesktopWebView::drawViewPortToImage(const QSize& size) const {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    if (page_) {
        QPainter painter(&picture);
        // Drawn at the widget's own size, not scaled: a larger picture stays white beyond the
        // page.
        page_->render(&painter);
    }
    return picture;
}

void DesktopWebView::onAnchorClicked(const QUrl& link) {
    const QUrl target = location_.resolved(link);
    NativeWebView::LocationChange change(target.toString());
    if (handlers_.locationChanging)
        handlers_.locationChanging(change);
    if (change.isCancelled())
        return;
    if (target.adjusted(QUrl::RemoveFragment) == location_.adjusted(QUrl::RemoveFragment)) {
        page_->scrollToAnchor(target.fragment());
        return;
    }
    loadURL(target.toString());
}

void DesktopWebView::report(std::function<void(const Handlers&)> call) {
    // Loads report as events on the user-interface thread, as a native view would.
    std::weak_ptr<bool> alive = alive_;
    // The event holds only a weak reference, so the flag is checked before handlers_ is touched
    // through this.
    trelix::RunLoop::current().post([this, alive, c = std::move(call)] {
        const auto a = alive.lock();
        if (a && *a)
            c(handlers_);
    });
}

} // namespace pelmora

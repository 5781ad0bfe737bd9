#include "pelmora/views/components/TextArea.h"

#include "pelmora/control/ExternalBrowser.h"
#include "platform/AccessibleDocument.h"

#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace pelmora {

TextArea::TextArea(QWidget* parent) : QTextBrowser(parent) {
    // Web links leave for the system's browser; nothing navigates inside the text.
    setOpenLinks(false);
    // A text to read, whose links are links.
    platform::AccessibleDocument::mark(this, QAccessible::StaticText);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        if (link.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive))
            ExternalBrowser::open(link);
    });
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        fitted_.reset();
        updateGeometry();
    });
}

int TextArea::heightForWidth(int width) const {
    // A layout asks for the same width many times while it settles; each answer lays the whole
    // text out again, so the last one is kept until the text, its font or its margin changes.
    QTextDocument* shown = document();
    const Fitted key{std::max(1, width), shown->revision(), shown->documentMargin(), shown->defaultFont(), 0};
    if (fitted_ && fitted_->width == key.width && fitted_->revision == key.revision &&
        fitted_->margin == key.margin && fitted_->font == key.font)
        return fitted_->height;
    QTextDocument* doc = shown->clone();
    doc->setTextWidth(key.width);
    const int h = static_cast<int>(std::ceil(doc->size().height())) + 2;
    delete doc;
    fitted_ = key;
    fitted_->height = h;
    return h;
}

QSize TextArea::sizeHint() const {
    const int w = width() > 0 ? width() : 300;
    return {w, heightForWidth(w)};
}

QSize TextArea::minimumSizeHint() const {
    return {100, heightForWidth(width() > 0 ? width() : 300)};
}

void TextArea::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    updateGeometry();
}

} // namespace pelmora

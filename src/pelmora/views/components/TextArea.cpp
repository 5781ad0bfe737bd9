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
    // Each answer lays the whole text out again, so answers are kept until the text, its font or
    // its margin changes.
    QTextDocument* shown = document();
    width = std::max(1, width);
    if (!fitted_ || fitted_->revision != shown->revision() || fitted_->margin != shown->documentMargin() ||
        fitted_->font != shown->defaultFont())
        fitted_ = Fitted{shown->revision(), shown->documentMargin(), shown->defaultFont(), {}};
    for (const auto& [knownWidth, height] : fitted_->heightForWidth) {
        if (knownWidth == width)
            return height;
    }
    QTextDocument* doc = shown->clone();
    doc->setTextWidth(width);
    const int h = static_cast<int>(std::ceil(doc->size().height())) + 2;
    delete doc;
    // A handful of widths at most: a window being resized by hand asks for many once each.
    constexpr std::size_t kept = 8;
    if (fitted_->heightForWidth.size() == kept)
        fitted_->heightForWidth.erase(fitted_->heightForWidth.begin());
    fitted_->heightForWidth.emplace_back(width, h);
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

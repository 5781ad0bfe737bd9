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
    connect(document(), &QTextDocument::contentsChanged, this, [this] { updateGeometry(); });
}

int TextArea::heightForWidth(int width) const {
    QTextDocument* doc = document()->clone();
    doc->setTextWidth(std::max(1, width));
    const int h = static_cast<int>(std::ceil(doc->size().height()));
    delete doc;
    return h + 2;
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

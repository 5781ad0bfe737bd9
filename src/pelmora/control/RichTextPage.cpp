#include "pelmora/control/RichTextPage.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace pelmora {

RichTextPage::RichTextPage(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("webView"));
    setAccessibleName(QStringLiteral("Página"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTextBrowser { background: #FFFFFF; color: #000000; }"));
}

void RichTextPage::showPage(const QString& html, const QUrl& base) {
    base_ = base;
    document()->setBaseUrl(base);
    setHtml(html);
}

int RichTextPage::availableTextWidth() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int margins = static_cast<int>(2 * document()->documentMargin());
    return std::max(1, width() - scrollBar - margins);
}

QVariant RichTextPage::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QUrl resolved = base_.resolved(name);
        if (resolved.isLocalFile()) {
            // toLocalFile drops the query, so "img.jpg?123" reads img.jpg next to the page.
            QImage picture(resolved.toLocalFile());
            if (picture.isNull())
                return {};
            return picture;
        }
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace pelmora

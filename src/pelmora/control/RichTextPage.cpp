#include "pelmora/control/RichTextPage.h"

#include "pelmora/control/RichTextAdapter.h"
#include "platform/AccessibleDocument.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {
// The picture inside a transparent border that shows as h/v pixels at the size the page gives it.
QImage withSpace(const QImage& picture, int h, int v, int width, int height) {
    const double sx = width > 0 ? static_cast<double>(width) / picture.width() : 1.0;
    const double sy = height > 0 ? static_cast<double>(height) / picture.height() : sx;
    const int padX = static_cast<int>(std::lround(h / sx));
    const int padY = static_cast<int>(std::lround(v / sy));
    QImage spaced(picture.width() + 2 * padX, picture.height() + 2 * padY,
                  QImage::Format_ARGB32_Premultiplied);
    spaced.fill(Qt::transparent);
    QPainter painter(&spaced);
    painter.drawImage(padX, padY, picture);
    return spaced;
}
} // namespace

RichTextPage::RichTextPage(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("webView"));
    // Read as a document, with its headings and links to move between (marked before anything can
    // ask for its interface).
    platform::AccessibleDocument::mark(this, QAccessible::Document);
    setAccessibleName(QStringLiteral("Página"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pages read at the application's reading size; their headings keep their own sizes.
    QFont reading = font();
    reading.setPixelSize(readingTextPx);
    setFont(reading);
    document()->setDefaultFont(reading);
    // The handle is the dark part of the bar, so it reads at once where the page stands.
    setStyleSheet(
        QStringLiteral("QTextBrowser { background: #FFFFFF; color: #000000; }"
                       "QScrollBar:vertical { background: #F2F2F2; width: 10px; margin: 0px; }"
                       "QScrollBar::handle:vertical { background: #9A9A9A; border-radius: 4px; min-height: "
                       "30px; margin: 1px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

void RichTextPage::showPage(const QString& html, const QUrl& base, const QMargins& edges) {
    base_ = base;
    document()->setBaseUrl(base);
    setHtml(html);
    // The engine drops the top margin of a document's first block, the bottom margin of its last
    // and the side margins of loose text, so the page's outer padding goes into the document's own
    // margins.
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    const qreal margin = document()->documentMargin();
    // On a wide screen the text keeps to a centred column of readable lines.
    const int left = std::max(0, edges.left());
    const int right = std::max(0, edges.right());
    const int extra = std::max(0, availableTextWidth(false) - left - right - textWidth(edges)) / 2;
    frame.setLeftMargin(margin + left + extra);
    frame.setTopMargin(margin + std::max(0, edges.top()));
    frame.setRightMargin(margin + right + extra);
    frame.setBottomMargin(margin + std::max(0, edges.bottom()));
    document()->rootFrame()->setFrameFormat(frame);
}

int RichTextPage::availableTextWidth() const {
    return availableTextWidth(true);
}

int RichTextPage::availableTextWidth(bool inColumn) const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int margins = static_cast<int>(2 * document()->documentMargin());
    const int whole = std::max(1, width() - scrollBar - margins);
    return inColumn ? std::min(whole, readingColumnWidth()) : whole;
}

int RichTextPage::textWidth(const QMargins& edges) const {
    const int sides = std::max(0, edges.left()) + std::max(0, edges.right());
    return std::max(1, std::min(availableTextWidth(false) - sides, readingColumnWidth()));
}

int RichTextPage::readingColumnWidth() const {
    // About 75 characters of running text at the reading size, measured on a sentence of it.
    static const QString sample =
        QStringLiteral("Instrumento de autoavaliação das dificuldades para engolir, "
                       "com dez perguntas pontuadas de 0 a 4.");
    const int width = QFontMetrics(document()->defaultFont()).horizontalAdvance(sample);
    return static_cast<int>(static_cast<qint64>(width) * maxLineChars / sample.size());
}

QVariant RichTextPage::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QUrl resolved = base_.resolved(name);
        if (resolved.isLocalFile()) {
            // toLocalFile drops the query, so "img.jpg?123" reads img.jpg next to the page.
            QImage picture(resolved.toLocalFile());
            if (picture.isNull())
                return {};
            int h = 0, v = 0, width = 0, height = 0;
            if (RichTextAdapter::parseSpaceFragment(resolved.fragment(), h, v, width, height))
                return withSpace(picture, h, v, width, height);
            return picture;
        }
        return {};
    }
    return QTextBrowser::loadResource(type, name);
}

} // namespace pelmora

#include "pelmora/control/ResultDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace pelmora {

namespace {
constexpr qreal marginMm = 18;
constexpr qreal bandPointSize = 8;
const QColor bandColour(0x55, 0x55, 0x55);
// Moves every paragraph that would run over a page's edge to the next page. A paragraph split by
// a page edge is drawn on both pages (the text layout draws the line before the visible ones too):
// the painter's clip hides it, but the PDF's text would carry it twice. Paragraphs longer than a
// page are split all the same.
void keepParagraphsWhole(QTextDocument& document, qreal pageHeight) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    bool moved = true;
    while (moved) {
        moved = false;
        document.pageCount(); // lays the whole document out after the last move
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            const QRectF r = layout->blockBoundingRect(block);
            const bool runsOver =
                std::floor(r.top() / pageHeight) != std::floor((r.bottom() - 1) / pageHeight);
            QTextBlockFormat format = block.blockFormat();
            if (!runsOver || r.height() >= pageHeight ||
                (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                continue;
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
            moved = true;
        }
    }
}

} // namespace

ResultDocument::ResultDocument(QString title, QString html, QDateTime generatedAt)
    : title_(std::move(title)), html_(std::move(html)), generatedAt_(std::move(generatedAt)) {}

void ResultDocument::setUpPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter));
}

QString ResultDocument::headerText() const {
    return title_.isEmpty() ? QStringLiteral("Pelmora") : QStringLiteral("Pelmora \u2013 ") + title_;
}

QString ResultDocument::generatedText() const {
    return QStringLiteral("Gerado em ") + generatedAt_.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString ResultDocument::pageText(int page, int pages) {
    return QStringLiteral("Página %1 de %2").arg(page).arg(pages);
}

void ResultDocument::drawFrame(QPainter& painter, const QRectF& page, qreal bandHeight, int pageNumber,
                               int pages) const {
    painter.save();
    painter.setPen(bandColour);
    const QRectF header(page.left(), page.top(), page.width(), bandHeight);
    const QRectF footer(page.left(), page.bottom() - bandHeight, page.width(), bandHeight);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, headerText());
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, generatedText());
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, pageText(pageNumber, pages));
    const qreal rule = bandHeight * 0.75;
    painter.drawLine(QPointF(header.left(), header.top() + rule),
                     QPointF(header.right(), header.top() + rule));
    painter.drawLine(QPointF(footer.left(), footer.bottom() - rule),
                     QPointF(footer.right(), footer.bottom() - rule));
    painter.restore();
}

int ResultDocument::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // The painter's origin is the top left of the printable area, one unit a device pixel.
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());

    QFont bandFont(QStringLiteral("DejaVu Sans"));
    bandFont.setPointSizeF(bandPointSize);
    painter.setFont(QFont(bandFont, &device));
    const qreal bandHeight = QFontMetricsF(painter.font(), &device).height() * 2;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(html_);
    const QSizeF body(page.width(), page.height() - 2 * bandHeight);
    document.setPageSize(body);
    keepParagraphsWhole(document, body.height());
    const int pages = qMax(1, document.pageCount());
    // Blocks that only touch a page's edge are left to the page they lie on.
    const qreal edgeSlack = QFontMetricsF(document.defaultFont(), &device).height() / 4;

    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage())
            return 0;
        drawFrame(painter, page, bandHeight, p + 1, pages);
        painter.save();
        painter.translate(0, bandHeight - p * body.height());
        const QRectF shown(0, p * body.height(), body.width(), body.height());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown.adjusted(0, edgeSlack, 0, -edgeSlack);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end() ? pages : 0;
}

} // namespace pelmora

#pragma once

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace pelmora {

// A result (a mail's HTML body) laid out as printed pages: the page's margins, a header line with
// "Pelmora" and the result's title, and a footer with "Gerado em", the date and time it was made
// and the page number. The same drawing serves a PDF file and a printer.
class ResultDocument {
public:
    ResultDocument(QString title, QString html, QDateTime generatedAt);

    // A4 with 18 mm margins; the printer keeps the paper size its user chose.
    static void setUpPage(QPagedPaintDevice& device);
    // Draws every page onto the device and returns how many; 0 when the device cannot be painted.
    int paint(QPagedPaintDevice& device) const;

    QString headerText() const;
    // "Gerado em 24/12/2026 15:30"
    QString generatedText() const;
    // "Página 1 de 2"
    static QString pageText(int page, int pages);

private:
    void drawFrame(QPainter& painter, const QRectF& page, qreal bandHeight, int pageNumber, int pages) const;

    QString title_;
    QString html_;
    QDateTime generatedAt_;
};

} // namespace pelmora

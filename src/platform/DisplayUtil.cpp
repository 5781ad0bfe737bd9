/*
 * Stateless geometry and text helpers for widgets. Each call reads the current size, font or
 * position of the widgets it is given, and the ones that change something do so directly on the
 * widget or label. Missing widgets and sizes that are not positive are turned away before any
 * arithmetic.
 */
#include "platform/DisplayUtil.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <climits>
#include <cmath>

namespace platform {

namespace {

const QString kEllipsis = QStringLiteral("...");

// Whether the text, laid out as the label lays it out, fits in the label's box.
bool fitsIn(const QLabel* label, const QString& text) {
    const QRect box =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height();
    // The practically unlimited height lets the text wrap as far as it needs, so the height test
    // below is meaningful. The width is tested too because word wrap does not break a single word
    // wider than the box.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX),
                                              Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.height() <= box.height() && needed.width() <= box.width();
}

// The first n characters without the blanks at their end.
QString cutBack(const QString& text, qsizetype n) {
    QString cut = text.left(n);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut;
}

} // namespace

QString DisplayUtil::projectionName() {
    return QStringLiteral("$$clipToBMProjection");
}

double DisplayUtil::fitToBox(QWidget* element, double width, double height) {
    if (!element || element->width() <= 0 || element->height() <= 0 || !std::isfinite(width) ||
        !std::isfinite(height) || width <= 0 || height <= 0)
        return 0;
    const double w = element->width(), h = element->height();
    // For a 200 x 100 element and a 100 x 30 box the width gives 0.5, which makes the height 50;
    // that is over 30, so the factor becomes 0.3 and the element 60 x 30.
    double factor = std::round(width) / w;
    if (h * factor > height)
        factor = height / h;
    element->resize(static_cast<int>(std::lround(w * factor)), static_cast<int>(std::lround(h * factor)));
    return factor;
}

bool DisplayUtil::trunkText(QLabel* label) {
    if (!label)
        return false;
    const QString text = label->text();
    if (fitsIn(label, text))
        return false;
    // The longest cut that still fits together with the ellipsis.
    qsizetype low = 0, high = text.size();
    // Binary search in which low is the best cut known and high the largest still possible.
    // Rounding mid up matters: with low 3 and high 4 it tries 4, while rounding down would try 3
    // again and never end. A cut of 0 is not tested, so a box too small for any character still
    // gets the bare ellipsis.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fitsIn(label, cutBack(text, mid) + kEllipsis))
            low = mid;
        else
            high = mid - 1;
    }
    label->setText(cutBack(text, low) + kEllipsis);
    return true;
}

QRectF DisplayUtil::getBounds(const QWidget* element, const QWidget* coordinateSpace, double xOffset,
                              double yOffset) {
    if (!element)
        return QRectF();
    // Going through screen coordinates means the two widgets need no common parent. Only the
    // corner is mapped; the size stays the element's own.
    const QPoint global = element->mapToGlobal(QPoint(0, 0));
    const QPoint topLeft = coordinateSpace ? coordinateSpace->mapFromGlobal(global) : global;
    return QRectF(QPointF(topLeft) + QPointF(xOffset, yOffset), QSizeF(element->size()));
}

QLabel* DisplayUtil::project(QWidget* element, QWidget* container, int width, int height) {
    if (!element || !container || width <= 0 || height <= 0)
        return nullptr;
    const QPixmap picture =
        element->grab().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto* label = container->findChild<QLabel*>(projectionName(), Qt::FindDirectChildrenOnly);
    // A picture of another size is replaced, so a pointer returned earlier is valid only until a
    // call with a different size for the same container.
    if (label && label->size() != QSize(width, height)) {
        delete label;
        label = nullptr;
    }
    if (!label) {
        label = new QLabel(container);
        label->setObjectName(projectionName());
        label->resize(width, height);
        label->show();
    }
    label->setPixmap(picture);
    return label;
}

} // namespace platform

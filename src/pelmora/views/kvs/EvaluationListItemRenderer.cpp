/*
 * Draws one read-only result row from a map of three texts. The constructor lays out three labels,
 * setData fills them, and paintEvent supplies the white ground and the separator beneath them.
 */
#include "pelmora/views/kvs/EvaluationListItemRenderer.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/FormStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace pelmora {

EvaluationListItemRenderer::EvaluationListItemRenderer(QWidget* parent)
    : platform::ItemRenderer(parent), lbl1_(new QLabel(this)), lbl2_(new QLabel(this)),
      lbl3_(new QLabel(this)) {
    setObjectName(QStringLiteral("EvaluationListItemRenderer"));
    setFixedHeight(rowHeight);
    // A result row is read, not picked.
    setTouchEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    lbl1_->setObjectName(QStringLiteral("lbl1"));
    lbl2_->setObjectName(QStringLiteral("lbl2"));
    lbl3_->setObjectName(QStringLiteral("lbl3"));
    // Without this, a label guesses the format and could take a text with tags for rich text.
    for (QLabel* l : {lbl1_, lbl2_, lbl3_})
        l->setTextFormat(Qt::PlainText);
    lbl1_->setStyleSheet(FormStyle::title(16));
    lbl2_->setStyleSheet(FormStyle::secondaryText(13));
    lbl3_->setStyleSheet(FormStyle::text(Color::TEXT, 18, true));
    lbl3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    // The second label follows the first with no gap, so any space between them must come with the
    // texts.
    row->setSpacing(0);
    row->addWidget(lbl1_);
    row->addWidget(lbl2_);
    row->addStretch(1);
    row->addWidget(lbl3_);
}

// A missing key gives an empty text, so a row that is filled again keeps nothing from its previous
// item.
void EvaluationListItemRenderer::setData(const QVariant& item) {
    platform::ItemRenderer::setData(item);
    const QVariantMap row = item.toMap();
    lbl1_->setText(row.value(QStringLiteral("lbl1")).toString());
    lbl2_->setText(row.value(QStringLiteral("lbl2")).toString());
    lbl3_->setText(row.value(QStringLiteral("lbl3")).toString());
    // Joins the row into one spoken phrase: "A", " (3)" and "2" become "A (3): 2".
    setAccessibleName(lbl1_->text() + lbl2_->text() + QStringLiteral(": ") + lbl3_->text());
}

QSize EvaluationListItemRenderer::sizeHint() const {
    return {platform::ItemRenderer::sizeHint().width(), rowHeight};
}

void EvaluationListItemRenderer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Color::of(Color::WHITE));
    painter.setPen(Color::of(Color::SEPARATOR));
    // The bottom of a QRect is its last row, 39 for a height of 40, so the line falls inside the
    // widget.
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace pelmora

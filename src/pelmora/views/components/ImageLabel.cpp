/*
 * Paints a title strip as a fill with a picture over it, while a child label shows the text on
 * top. Setting the label updates the text and the accessible name, then notifies listeners.
 */
#include "pelmora/views/components/ImageLabel.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/components/ComponentPictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace pelmora {

ImageLabel::ImageLabel(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    text_->setObjectName(QStringLiteral("imageLabelText"));
    text_->setStyleSheet(QStringLiteral("color: #FFFFFF; font-weight: bold; background: transparent;"));
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 12, 0);
    row->addWidget(text_, 1, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString ImageLabel::label() const {
    return text_->text();
}

void ImageLabel::setLabel(const QString& label) {
    // Setting the same text again emits nothing, so a handler may write the value back without a
    // loop.
    if (label == text_->text())
        return;
    text_->setText(label);
    setAccessibleName(label);
    Q_EMIT labelChanged(label);
}

QSize ImageLabel::sizeHint() const {
    return {320, 44};
}

void ImageLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill comes first: if the strip picture is missing, draw() paints nothing and the white
    // text still has a blue background.
    painter.fillRect(rect(), Color::of(Color::BLUE));
    ComponentPictures::draw(painter, ComponentPictures::titleStrip(), QRectF(rect()));
}

} // namespace pelmora

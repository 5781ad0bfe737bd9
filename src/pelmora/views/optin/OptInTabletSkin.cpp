#include "pelmora/views/optin/OptInTabletSkin.h"

#include "pelmora/views/components/ComponentPictures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace pelmora {

OptInTabletSkin::OptInTabletSkin(QWidget* parent)
    : OptInSkin(parent), group_(new QWidget(this)), doctors_(new QLabel(this)) {
    setObjectName(QStringLiteral("OptInTabletSkin"));
    group_->setObjectName(QStringLiteral("group"));
    auto* column = new QVBoxLayout(group_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    column->addWidget(textPanel_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    doctors_->setObjectName(QStringLiteral("doctors"));
    doctors_->setPixmap(ComponentPictures::pixmap(QStringLiteral("Doctors")));
    doctors_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OptInTabletSkin::resizeEvent(QResizeEvent* event) {
    OptInSkin::resizeEvent(event);
    background_->setGeometry(rect());
    background_->lower();
    const QSize picture = doctors_->sizeHint();
    const bool roomForPicture = width() >= 900;
    doctors_->setVisible(roomForPicture);
    const int w = std::min(600, width() - 80 - (roomForPicture ? picture.width() + 40 : 0));
    // The text's height at the width it gets; the size hint is measured at a default width.
    const int fitted = group_->layout()->heightForWidth(w);
    const int h = fitted > 0 ? fitted : group_->sizeHint().height();
    const int left = (width() - w - (roomForPicture ? picture.width() + 40 : 0)) / 2;
    const int top = std::max(160, (height() - h) / 2);
    group_->setGeometry(left, top, w, h);
    doctors_->setGeometry(left + w + 40, top + std::max(0, h - picture.height()), picture.width(),
                          picture.height());
}

} // namespace pelmora

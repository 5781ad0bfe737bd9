/*
 * Centres the terms and the button as one group, at most 600 pixels wide, and fits a decorative
 * picture beside it, under it or not at all. The arrangement is computed anew at each resize from
 * the current size and the picture's size hint.
 */
#include "pelmora/views/optin/OptInTabletSkin.h"

#include "pelmora/views/components/ComponentPictures.h"
#include "platform/AccessibleOverride.h"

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
    platform::AccessibleOverride::markDecorative(doctors_);
}

void OptInTabletSkin::resizeEvent(QResizeEvent* event) {
    OptInSkin::resizeEvent(event);
    background_->setGeometry(rect());
    background_->lower();
    const QSize picture = doctors_->sizeHint();
    constexpr int gap = 40;
    // Landscape: the doctors beside the terms; portrait: under them when the height allows.
    const bool beside = width() >= 900;
    // With a width of 1024 and a picture 300 wide, min(600, 1024 - 80 - 340) gives 600, and the
    // left edge below becomes (1024 - 600 - 340) / 2 = 42.
    const int w = std::min(600, width() - 80 - (beside ? picture.width() + gap : 0));
    // The text's height at the width it gets; the size hint is measured at a default width.
    const int fitted = group_->layout()->heightForWidth(w);
    // A box layout answers -1 when nothing in it depends on the width, hence the fallback to the
    // size hint.
    const int h = fitted > 0 ? fitted : group_->sizeHint().height();
    const bool below = !beside && height() >= 160 + h + gap + picture.height() + gap;
    doctors_->setVisible(beside || below);
    const int left = (width() - w - (beside ? picture.width() + gap : 0)) / 2;
    const int block = below ? h + gap + picture.height() : h;
    // Centres the block but never starts it above 160, so a block too tall for the window runs off
    // the bottom instead of into the space kept at the top.
    const int top = std::max(160, (height() - block) / 2);
    group_->setGeometry(left, top, w, h);
    if (beside)
        doctors_->setGeometry(left + w + gap, top + std::max(0, h - picture.height()), picture.width(),
                              picture.height());
    else
        doctors_->setGeometry((width() - picture.width()) / 2, top + h + gap, picture.width(),
                              picture.height());
}

} // namespace pelmora

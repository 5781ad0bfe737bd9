/*
 * Draws an action bar's background as a stretched bar picture with an optional overlay.
 * setBackground stores the mode, and applyMode hides the pictures and then places those the mode
 * needs, using the bar's current size. It runs again on each layout change and show event, so
 * positions follow the bar. Pictures are created on first use and kept for later modes.
 */
#include "pelmora/views/skins/ActionbarSkin.h"

#include "pelmora/util/Images.h"
#include "pelmora/util/MobileUtil.h"
#include "platform/AccessibleOverride.h"
#include "platform/ActionBar.h"

#include <QLabel>
#include <QStringList>

namespace pelmora {

namespace {
// Modes drawn on the white bar; they differ in whether and where the left overlay appears.
const QStringList leftModes = {QStringLiteral("left"),           QStringLiteral("info"),
                               QStringLiteral("infoPadding"),    QStringLiteral("btnInfo"),
                               QStringLiteral("btnInfoPadding"), QStringLiteral("none")};

// Overlay pictures keep their shape: scaled to the bar's height.
QSize scaledToHeight(const QPixmap& picture, int height) {
    // A picture that failed to load has height 0; this avoids dividing by it.
    if (picture.height() <= 0)
        return QSize(0, height);
    // Multiplying first keeps the precision of the integer division: a 200 by 50 picture on a bar
    // 40 high becomes 160 by 40.
    return QSize(picture.width() * height / picture.height(), height);
}
} // namespace

ActionbarSkin::ActionbarSkin(platform::ActionBar* bar) : bar_(bar) {
    setObjectName(QStringLiteral("actionbarSkin"));
    // The skin lies behind the bar's content and must not take its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::AccessibleOverride::markDecorative(this);
    if (bar_) {
        bar_->setBackground(this);
        connect(bar_, &platform::ActionBar::layoutChanged, this, &ActionbarSkin::applyMode);
    }
    applyMode();
}

ActionbarSkin::~ActionbarSkin() = default;

void ActionbarSkin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // applyMode places nothing while the skin is hidden, so the mode set earlier takes effect
    // here.
    applyMode();
}

void ActionbarSkin::setBackground(const QString& mode) {
    mode_ = mode;
    applyMode();
}

// The slot is a reference to the member, so the first call fills it and later calls return the
// same label. The new label stays hidden until place shows it.
QLabel* ActionbarSkin::picture(QLabel*& slot, const QString& name, const QString& objectName) {
    if (slot)
        return slot;
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setScaledContents(true);
    label->setPixmap(Images::get(name));
    label->hide();
    slot = label;
    return label;
}

void ActionbarSkin::place(QLabel* picture, const QRect& rect) {
    picture->setGeometry(rect);
    picture->show();
}

void ActionbarSkin::applyMode() {
    // Hiding all four first keeps pictures of the former mode from remaining under the new one.
    for (QLabel* shown : {whiteBar_, leftOverlay_, rightBar_, rightOverlay_})
        if (shown)
            shown->hide();
    shownBackground_ = nullptr;
    shownOverlay_ = nullptr;
    const int w = bar_ ? bar_->width() : width();
    const int h = bar_ ? bar_->height() : height();
    // A bar that is not on screen shows nothing yet; its pictures wait until it is.
    if (!isVisible())
        return;
    if (leftModes.contains(mode_)) {
        // The bar picture is created before its overlay, and Qt stacks later children on top, so
        // the overlay stays visible.
        shownBackground_ = picture(whiteBar_, QStringLiteral("ActionbarWhite"), QStringLiteral("whiteBar"));
        place(whiteBar_, QRect(0, 0, w, h));
        // Phones get the white bar without an overlay, as "none" does everywhere.
        if (mode_ == QStringLiteral("none") || MobileUtil::isPhone())
            return;
        picture(leftOverlay_, QStringLiteral("ActionbarLeftOverlay"), QStringLiteral("leftOverlay"));
        const QSize size = scaledToHeight(leftOverlay_->pixmap(), h);
        // Flush right unless changed below: a bar 1000 wide with an overlay of 160 gives 840.
        // "info" moves it to 0, and "infoPadding" puts it 10 pixels after the navigation area, so
        // an area 60 wide gives 70.
        int x = w - size.width();
        if (mode_ == QStringLiteral("info"))
            x = 0;
        else if (mode_ == QStringLiteral("infoPadding"))
            x = (bar_ && bar_->navigationArea() ? bar_->navigationArea()->width() : 0) + 10;
        shownOverlay_ = leftOverlay_;
        place(leftOverlay_, QRect(QPoint(x, 0), size));
    } else if (mode_ == QStringLiteral("right")) {
        shownBackground_ = picture(rightBar_, QStringLiteral("ActionbarRight"), QStringLiteral("rightBar"));
        place(rightBar_, QRect(0, 0, w, h));
        picture(rightOverlay_, QStringLiteral("ActionbarRightOverlay"), QStringLiteral("rightOverlay"));
        const QSize size = scaledToHeight(rightOverlay_->pixmap(), h);
        shownOverlay_ = rightOverlay_;
        // Leaves 80 pixels free at the right end: a bar 700 wide with an overlay of 160 puts it at
        // 460.
        place(rightOverlay_, QRect(QPoint(w - size.width() - 80, 0), size));
    }
}

} // namespace pelmora

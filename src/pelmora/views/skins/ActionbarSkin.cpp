#include "pelmora/views/skins/ActionbarSkin.h"

#include "pelmora/util/Images.h"
#include "pelmora/util/MobileUtil.h"
#include "platform/ActionBar.h"

#include <QLabel>
#include <QStringList>

namespace pelmora {

namespace {
const QStringList leftModes = {QStringLiteral("left"),           QStringLiteral("info"),
                               QStringLiteral("infoPadding"),    QStringLiteral("btnInfo"),
                               QStringLiteral("btnInfoPadding"), QStringLiteral("none")};

// Overlay pictures keep their shape: scaled to the bar's height.
QSize scaledToHeight(const QPixmap& picture, int height) {
    if (picture.height() <= 0)
        return QSize(0, height);
    return QSize(picture.width() * height / picture.height(), height);
}
} // namespace

ActionbarSkin::ActionbarSkin(platform::ActionBar* bar) : bar_(bar) {
    setObjectName(QStringLiteral("actionbarSkin"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (bar_) {
        bar_->setBackground(this);
        connect(bar_, &platform::ActionBar::layoutChanged, this, &ActionbarSkin::applyMode);
    }
    applyMode();
}

ActionbarSkin::~ActionbarSkin() = default;

void ActionbarSkin::setBackground(const QString& mode) {
    mode_ = mode;
    applyMode();
}

QLabel* ActionbarSkin::addPicture(const QString& name, const QSize& size, const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setScaledContents(true);
    label->setPixmap(Images::get(name));
    label->resize(size);
    label->show();
    return label;
}

void ActionbarSkin::clearDecorations() {
    delete barBackground_;
    delete overlay_;
    barBackground_ = nullptr;
    overlay_ = nullptr;
}

void ActionbarSkin::applyMode() {
    clearDecorations();
    const int w = bar_ ? bar_->width() : width();
    const int h = bar_ ? bar_->height() : height();
    if (leftModes.contains(mode_)) {
        barBackground_ =
            addPicture(QStringLiteral("ActionbarWhite"), QSize(w, h), QStringLiteral("barBackground"));
        barBackground_->move(0, 0);
        if (mode_ == QStringLiteral("none") || MobileUtil::isPhone())
            return;
        const QSize size = scaledToHeight(Images::get(QStringLiteral("ActionbarLeftOverlay")), h);
        overlay_ = addPicture(QStringLiteral("ActionbarLeftOverlay"), size, QStringLiteral("overlay"));
        int x = w - size.width();
        if (mode_ == QStringLiteral("info"))
            x = 0;
        else if (mode_ == QStringLiteral("infoPadding"))
            x = (bar_ && bar_->navigationArea() ? bar_->navigationArea()->width() : 0) + 10;
        overlay_->move(x, 0);
    } else if (mode_ == QStringLiteral("right")) {
        barBackground_ =
            addPicture(QStringLiteral("ActionbarRight"), QSize(w, h), QStringLiteral("barBackground"));
        barBackground_->move(0, 0);
        const QSize size = scaledToHeight(Images::get(QStringLiteral("ActionbarRightOverlay")), h);
        overlay_ = addPicture(QStringLiteral("ActionbarRightOverlay"), size, QStringLiteral("overlay"));
        overlay_->move(w - size.width() - 80, 0);
    }
}

} // namespace pelmora

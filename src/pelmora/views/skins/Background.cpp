#include "pelmora/views/skins/Background.h"

#include "pelmora/util/Color.h"
#include "pelmora/util/Images.h"
#include "platform/Stage.h"
#include "trelix/util/Util.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pelmora {

Background::Background(QWidget* parent)
    : QWidget(parent), bannerPicture_(Images::get(QStringLiteral("Banner"))),
      stripPicture_(Images::get(QStringLiteral("LeftStrip"))),
      titlePicture_(Images::get(QStringLiteral("Title"))) {
    setObjectName(QStringLiteral("background"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        lower();
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    layoutPictures();
}

Background::~Background() {
    stopListening();
}

QSize Background::drawingArea() const {
    if (stage_)
        return stage_->size();
    if (platform::Stage* stage = platform::Stage::instance())
        return stage->size();
    return size();
}

void Background::layoutPictures() {
    ++layouts_;
    area_ = drawingArea();
    const int w = area_.width();
    const int h = area_.height();
    const int bannerHeight = bannerPicture_.height();
    banner_ = QRect(0, 0, std::max(w, h), bannerHeight);
    strip_ = QRect(0, bannerHeight, stripPicture_.width(), std::max(h - bannerHeight, w - bannerHeight));
    // Halved and rounded down, also when the title is wider than the drawing area.
    const int titleX = static_cast<int>(std::floor((w - titlePicture_.width()) / 2.0));
    title_ = QRect(titleX, (bannerHeight - titlePicture_.height()) / 2 - 20, titlePicture_.width(),
                   titlePicture_.height());
    update();
}

void Background::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(QRect(QPoint(0, 0), area_));
    painter.fillRect(QRect(QPoint(0, 0), area_), Color::of(Color::LIGHT_BLUE));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(banner_, bannerPicture_);
    painter.drawPixmap(strip_, stripPicture_);
    if (titleShown_)
        painter.drawPixmap(title_, titlePicture_);
}

void Background::setTitleShown(bool shown) {
    if (shown == titleShown_)
        return;
    titleShown_ = shown;
    update();
}

void Background::showEvent(QShowEvent*) {
    listen();
    layoutPictures();
}

void Background::hideEvent(QHideEvent*) {
    stopListening();
}

void Background::listen() {
    platform::Stage* stage = platform::Stage::instance();
    if (!stage || stage_ == stage)
        return;
    stage_ = stage;
    connect(stage, &platform::Stage::resized, this, &Background::layoutPictures);
    connect(stage, &platform::Stage::orientationChanged, this, [this] {
        trelix::Util::stopDoLaterAction(pendingLayout_);
        QPointer<Background> self(this);
        pendingLayout_ = trelix::Util::doLater(
            [self] {
                if (self)
                    self->layoutPictures();
            },
            orientationDelayMs);
    });
}

void Background::stopListening() {
    if (pendingLayout_ >= 0)
        trelix::Util::stopDoLaterAction(pendingLayout_);
    pendingLayout_ = -1;
    if (stage_)
        disconnect(stage_, nullptr, this, nullptr);
    stage_ = nullptr;
}

bool Background::eventFilter(QObject* watched, QEvent* event) {
    // Keep filling the parent, and keep at its bottom when children are added.
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            layoutPictures();
        } else if (event->type() == QEvent::ChildAdded) {
            lower();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora

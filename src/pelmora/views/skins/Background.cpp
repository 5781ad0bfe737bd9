/*
 * Paints a light-blue ground and up to three pictures behind the shell's other widgets.
 * layoutPictures reads the drawing area and stores rectangles and ready-scaled pixmaps in members,
 * and paintEvent draws from them. Layouts run at construction, on showing, when the parent or the
 * stage changes size, and a little after the stage turns. The stage's signals are connected on
 * show and dropped on hide or destruction, so a show lays out anew to catch what was missed.
 */
#include "pelmora/views/skins/Background.h"

#include "pelmora/util/Color.h"
#include "pelmora/util/Images.h"
#include "pelmora/views/skins/BackgroundGeometry.h"
#include "platform/AccessibleOverride.h"
#include "platform/Stage.h"
#include "trelix/util/Util.h"

#include <QEvent>
#include <QPainter>

namespace pelmora {

Background::Background(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("background"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::AccessibleOverride::markDecorative(this);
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

// The connected stage comes first, then the current one, and the widget's own size serves only
// without a stage. The area can therefore differ from rect().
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
    // For an area of 800 by 600 and a banner picture 100 high, the banner becomes 800 wide and the
    // strip max(500, 700) = 700 long from y 100. At 600 by 800 both keep these sizes, and only the
    // title moves.
    const BackgroundGeometry at(area_, Images::naturalSize(QStringLiteral("Banner")),
                                Images::naturalSize(QStringLiteral("LeftStrip")),
                                Images::naturalSize(QStringLiteral("Title")));
    banner_ = at.banner();
    strip_ = at.strip();
    title_ = at.title();
    // Each picture is made at the size it is drawn, so painting copies pixels and never scales.
    // An empty area (a stage not sized yet) draws nothing.
    auto picture = [](const char* name, const QRect& drawn) {
        return drawn.isEmpty() ? QPixmap() : Images::get(QString::fromLatin1(name), drawn.size());
    };
    bannerPicture_ = picture("Banner", banner_);
    stripPicture_ = picture("LeftStrip", strip_);
    titlePicture_ = picture("Title", title_);
    // Where the fill covers the whole drawing, whatever lies under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, QRect(QPoint(0, 0), area_).contains(rect()));
    update();
}

void Background::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Banner and strip are sized for the longer side and can run past the area's edge.
    painter.setClipRect(QRect(QPoint(0, 0), area_));
    painter.fillRect(QRect(QPoint(0, 0), area_), Color::of(Color::LIGHT_BLUE));
    painter.drawPixmap(banner_.topLeft(), bannerPicture_);
    painter.drawPixmap(strip_.topLeft(), stripPicture_);
    if (titleShown_)
        painter.drawPixmap(title_.topLeft(), titlePicture_);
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
    // A second show with the same stage must not connect twice, or one resize would lay out twice.
    if (!stage || stage_ == stage)
        return;
    stage_ = stage;
    connect(stage, &platform::Stage::resized, this, &Background::layoutPictures);
    connect(stage, &platform::Stage::orientationChanged, this, [this] {
        // A new turn within the delay replaces the waiting layout.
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
            // The geometry goes first, since layoutPictures compares rect() with the area for the
            // opaque flag.
            setGeometry(parentWidget()->rect());
            layoutPictures();
        } else if (event->type() == QEvent::ChildAdded) {
            lower();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora

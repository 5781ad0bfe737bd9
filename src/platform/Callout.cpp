/*
 * Shows a pop-up with an arrow pointing at an anchor widget. open() moves the callout from its
 * owner onto a host, either the stage's overlay or the anchor's window, installs event filters,
 * and has reposition() work out the body, the arrow side and the tip that paintEvent() draws.
 * While it is open, eventFilter() follows host resizes and closes it on outside presses, Escape or
 * Back. close() undoes this, gives the focus back and emits closed() last. The anchor and tip are
 * handled in host coordinates, the body rectangle in the callout's own.
 */
#include "platform/Callout.h"

#include "platform/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTouchEvent>
#include <algorithm>

namespace platform {

namespace {

constexpr int edgeMargin = 4;

// The second press of a quick pair arrives as a double click instead of a press, so it has to
// count as one.
bool isPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::TouchBegin;
}

bool isKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// A widget counts as inside itself.
bool isInside(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

} // namespace

Callout::Callout(QWidget* parent) : QWidget(parent), owner_(parent) {
    setObjectName(QStringLiteral("callout"));
    hide();
    if (parent) {
        // Laid on the overlay while open, the callout still goes when its owner goes.
        connect(parent, &QObject::destroyed, this, [this] {
            // The pointer to the owner is already null when destroyed() is emitted, so close()
            // does not try to move the callout back to it.
            close(false);
            deleteLater();
        });
    }
}

Callout::~Callout() {
    // Takes the filters off without emitting closed(). The blocker is a child of the host, not of
    // the callout, so it has to be deleted separately.
    detach();
    delete blocker_.data();
}

void Callout::setContent(QWidget* content) {
    // Setting the same widget again must stop here, or the next line would delete the widget being
    // passed in.
    if (content == content_.data())
        return;
    delete content_.data();
    content_ = content;
    if (content) {
        // setParent() hides a widget, hence the show() after it.
        content->setParent(this);
        content->show();
    }
    if (open_)
        reposition();
}

QWidget* Callout::takeContent() {
    // The caller becomes the owner. Clearing the pointer first keeps a later setContent() from
    // deleting the widget.
    QWidget* content = content_.data();
    content_ = nullptr;
    if (content)
        content->setParent(nullptr);
    return content;
}

void Callout::setContentSize(QSize size) {
    contentSize_ = size;
    if (open_)
        reposition();
}

void Callout::setHorizontalPosition(const QString& position) {
    horizontalPosition_ = position;
    if (open_)
        reposition();
}

QPoint Callout::arrowTip() const {
    return arrowTip_;
}

QWidget* Callout::hostFor(QWidget* anchorWidget) const {
    Stage* stage = Stage::instance();
    if (stage && stage->contains(anchorWidget))
        return stage->overlay();
    return anchorWidget->window();
}

bool Callout::open(QWidget* anchorWidget, bool modal) {
    if (!anchorWidget)
        return false;
    QWidget* host = hostFor(anchorWidget);
    // Moving to another host goes through a full close, so closed(false) is emitted before the
    // callout opens there. A new anchor on the same host merely moves the open callout, without a
    // second opened().
    if (open_ && host != host_.data())
        close(false);
    // close() leaves the anchor set, so reopening at the same one keeps its connection instead of
    // adding a second.
    if (anchor_.data() != anchorWidget) {
        disconnect(anchorGone_);
        // An anchor that goes away takes the callout down with it, without a choice.
        anchorGone_ = connect(anchorWidget, &QObject::destroyed, this, [this] { close(false); });
    }
    anchor_ = anchorWidget;
    modal_ = modal;
    const bool wasOpen = open_;
    if (!wasOpen) {
        host_ = host;
        if (parentWidget() != host) {
            // Done before the change of parent, which is the moment the palette would otherwise be
            // taken over from the new parent.
            keepLookOf(host);
            setParent(host);
        }
        host->installEventFilter(this);
        qApp->installEventFilter(this);
        open_ = true;
    }
    if (modal_) {
        // The blocker only takes the pointer and draws nothing. It stays with its host between
        // openings, hidden, and paints nothing: showing, hiding or deleting a widget over the
        // whole host would repaint everything under it.
        if (blocker_ && blocker_->parentWidget() != host)
            delete blocker_.data();
        if (!blocker_) {
            blocker_ = new QWidget(host);
            blocker_->setObjectName(QStringLiteral("calloutBlocker"));
            blocker_->setUpdatesEnabled(false);
        }
        blocker_->setGeometry(host->rect());
        blocker_->show();
        blocker_->raise();
    } else if (blocker_) {
        blocker_->hide();
    }
    reposition();
    show();
    // Raised after the blocker, which would otherwise lie on top and take the pointer from the
    // callout.
    raise();
    if (!wasOpen) {
        // The keyboard goes into the pop-up (to its content, a list say) and comes back on closing.
        previousFocus_ = host->window()->focusWidget();
        // With no focus widget in the window, the anchor gets the keyboard on closing, provided it
        // accepts focus.
        if (!previousFocus_ && anchor_ && anchor_->focusPolicy() != Qt::NoFocus)
            previousFocus_ = anchor_.data();
        QWidget* target = content_ ? content_.data() : this;
        if (target->focusPolicy() == Qt::NoFocus)
            target = this;
        target->setFocus(Qt::PopupFocusReason);
    }
    if (!wasOpen)
        Q_EMIT opened();
    return true;
}

void Callout::keepLookOf(QWidget* host) {
    // Every colour set as the host's: moving between the owner and the host then leaves the
    // palette, and so every row inside, as it is, instead of restyling them at each opening.
    QPalette look = host->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            // Writing a brush back unchanged still marks it as explicitly set, and a set brush is
            // not inherited from the parent.
            look.setBrush(g, r, look.brush(g, r));
        }
    setPalette(look);
}

void Callout::detach() {
    if (host_)
        host_->removeEventFilter(this);
    qApp->removeEventFilter(this);
    if (blocker_)
        blocker_->hide();
}

void Callout::close(bool commit) {
    if (!open_)
        return;
    // Cleared first, so that a nested call, or an event caused by hiding or by the focus change,
    // finds the callout closed.
    open_ = false;
    detach();
    hide();
    if (owner_ && parentWidget() != owner_.data())
        setParent(owner_.data());
    host_ = nullptr;
    arrowSide_ = ArrowSide::None;
    if (previousFocus_)
        previousFocus_->setFocus(Qt::PopupFocusReason);
    previousFocus_ = nullptr;
    // Emitted once the state is reset, so a connected slot can open the callout again straight
    // away.
    Q_EMIT closed(commit);
}

void Callout::pressedOutside(QPoint) {
    close(false);
}

QSize Callout::wantedContentSize() const {
    QSize size = contentSize_;
    // An invalid size means that the content's own hint decides. The result is at least 40 by 40,
    // also without content: a hint of 30 by 200 becomes 40 by 200.
    if (!size.isValid())
        size = content_ ? content_->sizeHint() : QSize();
    return size.expandedTo(QSize(40, 40));
}

// Places the callout in three steps: beside the anchor if that is asked for and fits, otherwise
// below or above it, then the content inside the frame. Once closed there is no host and nothing
// happens.
void Callout::reposition() {
    if (!host_ || !anchor_)
        return;
    const QRect area = host_->rect().adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    const QRect a(host_->mapFromGlobal(anchor_->mapToGlobal(QPoint(0, 0))), anchor_->size());
    QSize body = wantedContentSize() + QSize(2 * frameMargin, 2 * frameMargin);
    body = body.boundedTo(area.size());

    QRect whole;
    // A side placement that does not fit turns to the other side, and then to above or below.
    const int roomAfter = area.right() - a.right() - arrowSize;
    // Room is what remains between the anchor and the margin once the arrow is taken off. Were
    // arrowSize 10, a host 400 wide and an anchor from 300 to 359 would leave 395 - 359 - 10 = 26
    // after and 300 - 4 - 10 = 286 before. A body 200 wide wanted "after" then turns to "before",
    // with its left edge at 300 - 10 - 200 = 90.
    const int roomBefore = a.left() - area.left() - arrowSize;
    bool side = false;
    bool after = true;
    if (horizontalPosition_ == QStringLiteral("after") || horizontalPosition_ == QStringLiteral("before")) {
        const bool wantAfter = horizontalPosition_ == QStringLiteral("after");
        const int wantedRoom = wantAfter ? roomAfter : roomBefore;
        const int otherRoom = wantAfter ? roomBefore : roomAfter;
        if (wantedRoom >= body.width()) {
            side = true;
            after = wantAfter;
        } else if (otherRoom >= body.width()) {
            side = true;
            after = !wantAfter;
        }
    }
    if (side) {
        // Centred on the anchor, then pushed back into the area. QRect::bottom() is the last row
        // inside, hence the + 1; std::max keeps the upper limit from falling below the lower,
        // which std::clamp requires.
        const int top = std::clamp(a.center().y() - body.height() / 2, area.top(),
                                   std::max(area.top(), area.bottom() + 1 - body.height()));
        const int left = after ? a.right() + 1 : a.left() - arrowSize - body.width();
        whole = QRect(left, top, body.width() + arrowSize, body.height());
        arrowSide_ = after ? ArrowSide::Left : ArrowSide::Right;
        // The tip follows the anchor's centre but stays arrowSize away from the body's ends.
        const int tipY = std::clamp(a.center().y(), top + arrowSize, top + body.height() - arrowSize);
        arrowTip_ = QPoint(after ? a.right() + 1 : a.left() - 1, tipY);
        bodyRect_ = after ? QRect(arrowSize, 0, body.width(), body.height())
                          : QRect(0, 0, body.width(), body.height());
    } else {
        const int below = area.bottom() - a.bottom() - arrowSize;
        const int above = a.top() - area.top() - arrowSize;
        // Below is preferred if the body fits there or if there is at least as much room as above.
        // With a height of 200, 120 below and 90 above, it goes below and is cut to 120; with 150
        // below and 230 above, it goes above uncut. The height is not cut under 40.
        const bool down = below >= body.height() || below >= above;
        body.setHeight(std::min(body.height(), std::max(40, down ? below : above)));
        const int left = std::clamp(a.center().x() - body.width() / 2, area.left(),
                                    std::max(area.left(), area.right() + 1 - body.width()));
        const int top = down ? a.bottom() + 1 : a.top() - arrowSize - body.height();
        whole = QRect(left, top, body.width(), body.height() + arrowSize);
        arrowSide_ = down ? ArrowSide::Top : ArrowSide::Bottom;
        const int tipX = std::clamp(a.center().x(), left + arrowSize, left + body.width() - arrowSize);
        arrowTip_ = QPoint(tipX, down ? a.bottom() + 1 : a.top() - 1);
        bodyRect_ = down ? QRect(0, arrowSize, body.width(), body.height())
                         : QRect(0, 0, body.width(), body.height());
    }
    setGeometry(whole);
    if (content_)
        content_->setGeometry(bodyRect_.adjusted(frameMargin, frameMargin, -frameMargin, -frameMargin));
    if (blocker_)
        blocker_->setGeometry(host_->rect());
    update();
}

bool Callout::eventFilter(QObject* watched, QEvent* event) {
    if (!open_)
        return QWidget::eventFilter(watched, event);
    if (watched == host_.data() && event->type() == QEvent::Resize) {
        reposition();
        // The host lays out its children (and so the anchor) only after this filter: place the
        // callout again once that is done, as after a turn of the device.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The callout may have been closed before the queued call runs.
                if (open_)
                    reposition();
            },
            Qt::QueuedConnection);
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    // The application-wide filter sees events of every object; those for non-widgets and for other
    // windows pass untouched.
    if (!target || !host_ || target->window() != host_->window())
        return false;
    const QEvent::Type type = event->type();
    if (isPress(type)) {
        QPoint global;
        if (type == QEvent::TouchBegin) {
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (touch->points().isEmpty())
                return false;
            global = touch->points().first().globalPosition().toPoint();
        } else {
            global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        }
        const QPoint local = host_->mapFromGlobal(global);
        // The callout is a child of the host, so its geometry and the local point share
        // coordinates. The strip beside the arrow counts as inside too.
        if (geometry().contains(local) || isInside(target, this))
            return false;
        // Read before the callout closes, since a slot on closed() may open it again in another
        // mode. A modal callout swallows the outside press; otherwise the press closes it and
        // still reaches its target.
        const bool swallow = modal_;
        pressedOutside(local);
        return swallow;
    }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Closes from any widget in the host's window, modal or not, and keeps the key from going
        // further.
        if (key == Qt::Key_Escape || key == Qt::Key_Back) {
            close(false);
            return true;
        }
    }
    // While modal, keys, wheel and pointer moves are held back from the widgets around the
    // callout; its own content still gets them.
    if (modal_ && !isInside(target, this)) {
        if (isKey(type) || type == QEvent::Wheel || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseMove)
            return true;
    }
    return false;
}

void Callout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel in, so that the line one pixel wide falls on whole pixels and is not cut at the
    // edge.
    path.addRoundedRect(QRectF(bodyRect_).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The tip is stored in host coordinates and is moved into the callout's own for drawing.
    const QPoint tip = arrowTip_ - pos();
    QPolygonF arrow;
    switch (arrowSide_) {
    case ArrowSide::Top:
        // The arrow's base reaches one pixel into the body, so that the two shapes overlap and
        // join.
        arrow << QPointF(tip.x(), tip.y()) << QPointF(tip.x() - arrowSize, bodyRect_.top() + 1)
              << QPointF(tip.x() + arrowSize, bodyRect_.top() + 1);
        break;
    case ArrowSide::Bottom:
        arrow << QPointF(tip.x(), tip.y()) << QPointF(tip.x() - arrowSize, bodyRect_.bottom())
              << QPointF(tip.x() + arrowSize, bodyRect_.bottom());
        break;
    case ArrowSide::Left:
        arrow << QPointF(tip.x(), tip.y()) << QPointF(bodyRect_.left() + 1, tip.y() - arrowSize)
              << QPointF(bodyRect_.left() + 1, tip.y() + arrowSize);
        break;
    case ArrowSide::Right:
        arrow << QPointF(tip.x(), tip.y()) << QPointF(bodyRect_.right(), tip.y() - arrowSize)
              << QPointF(bodyRect_.right(), tip.y() + arrowSize);
        break;
    case ArrowSide::None:
        break;
    }
    if (!arrow.isEmpty()) {
        QPainterPath arrowPath;
        arrowPath.addPolygon(arrow);
        arrowPath.closeSubpath();
        // United into one outline, so no border line is drawn between the arrow and the body.
        path = path.united(arrowPath);
    }
    painter.setPen(QPen(QColor(0xAA, 0xAA, 0xAA), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawPath(path);
}

} // namespace platform

/*
 * Arranges two navigators by the view's shape and moves the first one between the view and a
 * callout. Each resize picks the mode, hands over the first navigator if the mode changed, then
 * lays out the panes, which read that mode. The first navigator's activity is worked out afresh
 * from the mode, the pop-up and the host screen whenever one of them reports a change.
 */
#include "platform/SplitView.h"

#include "platform/Callout.h"
#include "platform/ScreenNavigator.h"
#include "platform/private/HostScreenWatch.h"

#include <QHideEvent>
#include <QResizeEvent>

namespace platform {

SplitView::SplitView(QWidget* parent)
    : QWidget(parent), first_(new ScreenNavigator(this)), second_(new ScreenNavigator(this)),
      popUp_(new Callout(this)), divider_(new QWidget(this)) {
    first_->setObjectName(QStringLiteral("firstNavigator"));
    second_->setObjectName(QStringLiteral("secondNavigator"));
    popUp_->setObjectName(QStringLiteral("navigatorPopUp"));
    divider_->setObjectName(QStringLiteral("splitDivider"));
    divider_->setAutoFillBackground(true);
    QPalette pal = divider_->palette();
    pal.setColor(QPalette::Window, QColor(0xDD, 0xDD, 0xDD));
    divider_->setPalette(pal);
    connect(popUp_, &Callout::opened, this, [this] {
        updateFirstActivity();
        Q_EMIT popUpOpened();
    });
    connect(popUp_, &Callout::closed, this, [this] {
        // In portrait the navigator stays inside the closed pop-up, out of view.
        if (portrait_)
            first_->hide();
        updateFirstActivity();
        Q_EMIT popUpClosed();
    });
    // Must exist before anything can open or close the pop-up, since updateFirstActivity reads it.
    host_ = new HostScreenWatch(this);
    connect(host_, &HostScreenWatch::hostActiveChanged, this, &SplitView::updateFirstActivity);
    layoutPanes();
}

SplitView::~SplitView() {
    // An open pop-up lies on the overlay; bring it home so it goes with the split view.
    popUp_->disconnect(this);
    // Both senders are cut off before the close below, so it can't run handlers that emit
    // popUpClosed from a half-destroyed view.
    host_->disconnect(this);
    popUp_->close(false);
}

void SplitView::setFirstWidth(int width) {
    firstWidth_ = std::max(0, width);
    layoutPanes();
}

void SplitView::setPopUpSize(QSize size) {
    popUpSize_ = size;
    popUp_->setContentSize(size);
}

void SplitView::showFirstNavigatorInPopUp(QWidget* anchor) {
    if (!portrait_ || !anchor)
        return;
    if (popUp_->content() != first_) {
        // The callout would delete a previous content; it has none but this navigator.
        popUp_->setContent(first_);
    }
    popUp_->setContentSize(popUpSize_);
    // The navigator was hidden on entering portrait or when the pop-up last closed.
    first_->show();
    popUp_->open(anchor, false);
}

void SplitView::hideNavigatorPopUp() {
    popUp_->close(false);
}

bool SplitView::isPopUpOpen() const {
    return popUp_->isOpen();
}

QSize SplitView::sizeHint() const {
    return {1024, 768};
}

void SplitView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyMode(height() >= width());
    layoutPanes();
}

void SplitView::hideEvent(QHideEvent* event) {
    // The pop-up lies on the overlay, outside this view: it must not outlive the view on screen.
    popUp_->close(false);
    QWidget::hideEvent(event);
}

void SplitView::applyMode(bool portrait) {
    if (portrait == portrait_)
        return;
    // Set before the pop-up closes, so that on a turn to landscape the closed handler doesn't hide
    // the navigator.
    portrait_ = portrait;
    if (portrait_) {
        first_->hide();
    } else {
        popUp_->close(false);
        if (popUp_->content() == first_)
            popUp_->takeContent();
        first_->setParent(this);
        first_->show();
    }
    updateFirstActivity();
    Q_EMIT portraitChanged(portrait_);
}

void SplitView::updateFirstActivity() {
    const bool inView = !portrait_ || popUp_->isOpen();
    first_->setNavigatorActive(inView && host_->isHostActive());
}

void SplitView::layoutPanes() {
    if (portrait_) {
        divider_->hide();
        second_->setGeometry(rect());
        return;
    }
    // With width 1024 and firstWidth_ 320, the divider stands at x 320 and the second pane starts
    // at 321, 703 wide. A view narrower than firstWidth_ gives the first pane its whole width and
    // the second none.
    const int left = std::min(firstWidth_, width());
    first_->setGeometry(0, 0, left, height());
    divider_->setGeometry(left, 0, 1, height());
    divider_->show();
    second_->setGeometry(left + 1, 0, std::max(0, width() - left - 1), height());
}

} // namespace platform

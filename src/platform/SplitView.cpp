#include "platform/SplitView.h"

#include "platform/Callout.h"
#include "platform/ScreenNavigator.h"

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
    connect(popUp_, &Callout::opened, this, &SplitView::popUpOpened);
    connect(popUp_, &Callout::closed, this, [this] {
        // The pop-up hands the navigator back on every closing; portrait keeps it out of view.
        if (portrait_) {
            first_->hide();
            first_->setParent(this);
            first_->hide();
        }
        Q_EMIT popUpClosed();
    });
    layoutPanes();
}

SplitView::~SplitView() {
    // The navigator may be lent to the pop-up; it belongs to the split view either way.
    if (first_->parentWidget() != this)
        first_->setParent(this);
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

void SplitView::applyMode(bool portrait) {
    if (portrait == portrait_)
        return;
    portrait_ = portrait;
    if (portrait_) {
        first_->hide();
    } else {
        popUp_->close(false);
        if (popUp_->content() == first_) {
            // Take the navigator back before the callout could think it owns it.
            first_->setParent(this);
            popUp_->setContent(nullptr);
        }
        first_->setParent(this);
        first_->show();
    }
    Q_EMIT portraitChanged(portrait_);
}

void SplitView::layoutPanes() {
    if (portrait_) {
        divider_->hide();
        second_->setGeometry(rect());
        return;
    }
    const int left = std::min(firstWidth_, width());
    first_->setGeometry(0, 0, left, height());
    divider_->setGeometry(left, 0, 1, height());
    divider_->show();
    second_->setGeometry(left + 1, 0, std::max(0, width() - left - 1), height());
}

} // namespace platform

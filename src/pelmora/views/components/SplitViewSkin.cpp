/*
 * Wraps a split view, tracks its orientation state and swaps the web view for a still picture
 * while the list pop-up is open. Each resize sets the state; a portrait one without web content
 * also arms a delayed check, which goes through checkPopUp to showPopView. Opening hides the web
 * view and sets pageHidden_, and the popUpClosed signal leads to onPopUpClosed, which reverses
 * this. checkId_ holds the one pending check, or -1. The button's holder can be lent to another
 * parent, so both are held by QPointer and tested before use.
 */
#include "pelmora/views/components/SplitViewSkin.h"

#include "pelmora/control/WebView.h"
#include "pelmora/views/components/ComponentPictures.h"
#include "pelmora/views/components/PageArea.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/ScreenNavigator.h"
#include "platform/SplitView.h"
#include "platform/Stage.h"
#include "trelix/util/Util.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelmora {

namespace {
const QString landscape = QStringLiteral("landscape");
const QString portrait = QStringLiteral("portrait");
} // namespace

// Members are initialised in declaration order, so holder_ exists when listButton_ is created as
// its child. The holder starts without a parent.
SplitViewSkin::SplitViewSkin(const QString& initialState, QWidget* parent)
    : QWidget(parent), splitView_(new platform::SplitView(this)), holder_(new QWidget),
      listButton_(new QToolButton(holder_)) {
    splitView_->setObjectName(QStringLiteral("splitView"));
    leftNav()->setObjectName(QStringLiteral("leftNav"));
    rightNav()->setObjectName(QStringLiteral("rightNav"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitView_);

    auto* holding = new QHBoxLayout(holder_);
    holding->setContentsMargins(0, 0, 0, 0);
    holding->addWidget(listButton_);
    listButton_->setObjectName(QStringLiteral("listButton"));
    listButton_->setAccessibleName(QStringLiteral("Lista"));
    listButton_->setToolTip(QStringLiteral("Lista"));
    listButton_->setAutoRaise(true);
    listButton_->setCursor(Qt::PointingHandCursor);
    const QSize icon(40, 40);
    listButton_->setIcon(QIcon(ComponentPictures::pixmap(QStringLiteral("ListButtonBlue"), icon)));
    listButton_->setIconSize(icon);
    connect(listButton_, &QToolButton::clicked, this, &SplitViewSkin::showPopView);
    connect(splitView_, &platform::SplitView::popUpClosed, this, &SplitViewSkin::onPopUpClosed);
    if (auto* lifecycle = platform::ApplicationLifecycle::instance())
        connect(lifecycle, &platform::ApplicationLifecycle::deactivate, this, &SplitViewSkin::closePopUp);

    setState(initialState.isEmpty() ? (stageIsPortrait() ? portrait : landscape) : initialState);
    checkLater();
}

SplitViewSkin::~SplitViewSkin() {
    if (checkId_ >= 0)
        trelix::Util::stopDoLaterAction(checkId_);
    // Never lent: the holder is still the skin's own.
    if (holder_ && !holder_->parent())
        delete holder_;
}

platform::ScreenNavigator* SplitViewSkin::leftNav() const {
    return splitView_->firstNavigator();
}

platform::ScreenNavigator* SplitViewSkin::rightNav() const {
    return splitView_->secondNavigator();
}

namespace {
// The stage, also while a layout is being made and is not on it yet.
bool isPortrait(const QWidget* stage) {
    return stage->width() < stage->height();
}
const QWidget* stageOf(const QWidget* widget) {
    const QWidget* stage = platform::Stage::instance();
    return stage ? stage : widget->window();
}
} // namespace

bool SplitViewSkin::stageIsPortrait() const {
    return isPortrait(stageOf(this));
}

void SplitViewSkin::closePopUpInPortrait(platform::SplitView* split) {
    if (split && isPortrait(stageOf(split)))
        split->hideNavigatorPopUp();
}

void SplitViewSkin::setState(const QString& state) {
    // Stops repeated resizes in one orientation from emitting stateChanged again.
    if (state == state_)
        return;
    state_ = state;
    // Every state but "landscape" shows the button, including a custom initial one such as
    // "normal".
    if (listButton_)
        listButton_->setVisible(state_ != landscape);
    Q_EMIT stateChanged(state_);
}

void SplitViewSkin::checkLater() {
    // A new request replaces the pending one, so a series of resizes ends in a single check, 300
    // ms after the last.
    if (checkId_ >= 0)
        trelix::Util::stopDoLaterAction(checkId_);
    QPointer<SplitViewSkin> self(this);
    checkId_ = trelix::Util::doLater(
        [self] {
            if (self) {
                // Forget the spent id first, so that neither a later checkLater() nor the
                // destructor tries to stop a timer that has already run.
                self->checkId_ = -1;
                self->checkPopUp();
            }
        },
        popUpCheckDelayMs);
}

void SplitViewSkin::checkPopUp() {
    if (stageIsPortrait())
        showPopView();
}

void SplitViewSkin::showPopView() {
    // The open pop-up test also keeps a second call from taking another picture and hiding the
    // view again.
    if (!listButton_ || !isVisible() || !splitView_->isPortrait() || splitView_->isPopUpOpen())
        return;
    // The native view lies over everything: its picture stands in for it while the pop-up is open.
    if (WebView::hasContent()) {
        PageArea* page = pageArea_ ? pageArea_() : nullptr;
        // Taken before hide(), while the page is still on display. Without a page area or a
        // picture the view is hidden all the same.
        const QImage picture = WebView::getBitmapData();
        if (page && !picture.isNull())
            page->showPicture(picture);
        WebView::hide();
        pageHidden_ = true;
    }
    splitView_->showFirstNavigatorInPopUp(listButton_);
    // If the pop-up did not open, no closing signal can be counted on, so the page is restored
    // here. Should the signal have come as well, pageHidden_ is already false and this call does
    // nothing.
    if (!splitView_->isPopUpOpen())
        onPopUpClosed();
}

void SplitViewSkin::onPopUpClosed() {
    if (!pageHidden_)
        return;
    pageHidden_ = false;
    // Closed because the layout is going away (the window closes, the section is left): the page
    // must not come back over a surface that is being taken down.
    if (!isVisible())
        return;
    // The view returns before its picture is cleared, so the page's place is not emptied first.
    WebView::show();
    if (PageArea* page = pageArea_ ? pageArea_() : nullptr)
        page->clearPicture();
}

void SplitViewSkin::closePopUp() {
    if (splitView_->isPopUpOpen())
        splitView_->hideNavigatorPopUp();
}

bool SplitViewSkin::isPopUpOpen() const {
    return splitView_->isPopUpOpen();
}

void SplitViewSkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    // Equal sides count as portrait: 800 by 800 gives portrait, 801 by 800 landscape.
    setState(size.width() > size.height() ? landscape : portrait);
    // Runs on every portrait resize, even when the state stays the same. A loaded page holds it
    // back, so the list does not open over something being read.
    if (state_ == portrait && !WebView::hasContent())
        checkLater();
}

} // namespace pelmora

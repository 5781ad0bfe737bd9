/*
 * Keeps the shared web view placed over one part of a screen. Loads, resizes and other steps are
 * put off with timers, and each kind has its own id, so a new request replaces the waiting one of
 * its kind. When a timer fires, placing goes through canPlace() and pageRect(), clears the still
 * picture, moves the view and emits placed(). Leaving the screen cancels what is waiting and, if
 * so configured, unloads the page.
 */
#include "pelmora/views/components/PageArea.h"

#include "pelmora/control/WebView.h"
#include "pelmora/views/Shell.h"
#include "platform/Screen.h"
#include "platform/ScreenNavigator.h"
#include "trelix/util/Util.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

namespace pelmora {

// Without a container the whole screen serves as the page area.
PageArea::PageArea(platform::Screen* screen, QWidget* container, QLabel* placeholder)
    : QObject(screen), screen_(screen), container_(container ? container : screen),
      placeholder_(placeholder) {
    screen->installEventFilter(this);
    if (container_ != screen_)
        container_->installEventFilter(this);
    connect(screen, &platform::Screen::viewDeactivate, this, [this] {
        cancelPending();
        if (unloadOnDeactivate_) {
            clearPicture();
            WebView::unload();
        }
    });
}

PageArea::~PageArea() {
    cancelPending();
}

// An id of -1 means nothing is waiting. Resetting it here keeps hasPending() correct and makes a
// second cancel harmless.
void PageArea::cancel(std::int32_t& id) {
    if (id >= 0)
        trelix::Util::stopDoLaterAction(id);
    id = -1;
}

void PageArea::cancelPending() {
    cancel(loadId_);
    cancel(stepId_);
    cancel(resizeId_);
    // Dropping the step also releases whatever it captured.
    step_ = nullptr;
}

bool PageArea::hasPending() const {
    return loadId_ >= 0 || stepId_ >= 0 || resizeId_ >= 0;
}

void PageArea::loadLater(const QString& path, int delayMs) {
    cancel(loadId_);
    path_ = path;
    QPointer<PageArea> self(this);
    loadId_ = trelix::Util::doLater(
        [self] {
            if (self) {
                // Cleared before the load, so hasPending() no longer counts the timer that has
                // just fired.
                self->loadId_ = -1;
                self->placeAndLoad();
            }
        },
        delayMs);
}

void PageArea::later(std::function<void()> step, int delayMs) {
    cancel(stepId_);
    step_ = std::move(step);
    QPointer<PageArea> self(this);
    stepId_ = trelix::Util::doLater(
        [self] {
            if (!self)
                return;
            self->stepId_ = -1;
            // Moved out first: the step may schedule the next one.
            auto run = std::move(self->step_);
            self->step_ = nullptr;
            if (run)
                run();
        },
        delayMs);
}

// A screen without a navigator has no active state to check, so being visible with a non-empty
// page area is enough for it.
bool PageArea::canPlace() const {
    if (!screen_ || !screen_->isVisible() || pageRect().isEmpty())
        return false;
    if (screen_->navigator() && !screen_->isActive())
        return false;
    // The page lies over everything: once the main menu is opening over the screen, it must not
    // come back on top of the menu.
    const Shell* shell = Shell::current();
    return !(shell && shell->isMainMenuOpen());
}

// The area is the bottom part of the screen at full width, in the stage's coordinates. For a 400 x
// 600 screen at (100, 50) with a container 560 high, the top is 50 + 600 - 560 = 90, giving (100,
// 90) and 400 x 560. The result is empty while the screen is not inside the stage.
QRect PageArea::pageRect() const {
    QWidget* surface = WebView::stage();
    if (!screen_ || !container_ || !surface || !surface->isAncestorOf(screen_))
        return {};
    const QPoint topLeft = screen_->mapTo(surface, QPoint(0, 0));
    const int height = container_->height();
    return QRect(topLeft.x(), topLeft.y() + screen_->height() - height, screen_->width(), height);
}

void PageArea::showPicture(const QImage& picture) {
    if (placeholder_)
        placeholder_->setPixmap(QPixmap::fromImage(picture));
}

void PageArea::clearPicture() {
    if (placeholder_)
        placeholder_->clear();
}

void PageArea::unload() {
    cancelPending();
    clearPicture();
    WebView::unload();
}

void PageArea::placeAndLoad() {
    if (!canPlace() || path_.isEmpty())
        return;
    clearPicture();
    WebView::setBounds(pageRect());
    WebView::loadHTML(QUrl::fromLocalFile(path_).toString());
    Q_EMIT placed();
}

// Moves the view without loading again, so the page keeps its state through a resize.
void PageArea::replace() {
    if (!canPlace())
        return;
    clearPicture();
    WebView::setBounds(pageRect());
    if (showAfterResize_)
        WebView::show();
    Q_EMIT placed();
}

bool PageArea::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes matter; other events also come while the screen is being taken down.
    if (event->type() != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    // A screen that is not the active one must not move the view, which another screen may be
    // using.
    const bool inactive = screen_ && screen_->navigator() && !screen_->isActive();
    if (!inactive && (watched == screen_.data() || watched == container_.data())) {
        // Layout sends several sizes in a row; only the last one places the view.
        cancel(resizeId_);
        QPointer<PageArea> self(this);
        resizeId_ = trelix::Util::doLater(
            [self] {
                if (self) {
                    self->resizeId_ = -1;
                    self->replace();
                }
            },
            resizeDelayMs);
    }
    // The resize is observed, not consumed, so the widgets still lay themselves out.
    return QObject::eventFilter(watched, event);
}

} // namespace pelmora

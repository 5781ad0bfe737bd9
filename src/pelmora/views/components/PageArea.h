#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QImage;
class QWidget;

namespace platform {
class Screen;
}

namespace pelmora {

// The shared web view's page over part of a screen: across the screen's whole width, as tall as
// `container`, at the bottom of the screen (a container that fills the screen gives the whole
// screen). It shows a written page after a delay, places the view again 100 ms after each resize,
// holds the still picture shown while the view is hidden, and cancels its timers when the screen
// stops being active or is deleted, so a late timer never lays the view over another screen.
class PageArea : public QObject {
    Q_OBJECT
public:
    static constexpr int resizeDelayMs = 100;

    // The area belongs to the screen (its child); the placeholder may be null.
    PageArea(platform::Screen* screen, QWidget* container, QLabel* placeholder = nullptr);
    ~PageArea() override;

    // Empties the placeholder and unloads the web view when the screen stops being active.
    void setUnloadOnDeactivate(bool on) { unloadOnDeactivate_ = on; }
    // Also shows a hidden view again when a resize places it.
    void setShowAfterResize(bool on) { showAfterResize_ = on; }

    // Shows the page at `path` after delayMs: the placeholder is emptied, the view placed over the
    // area and the page loaded. An earlier pending load is cancelled; nothing when it cannot place.
    void loadLater(const QString& path, int delayMs);
    // Runs `step` after delayMs unless the screen stops being active or goes first; replaces an
    // earlier pending step.
    void later(std::function<void()> step, int delayMs);
    // Cancels every pending load, step and re-placing.
    void cancelPending();
    bool hasPending() const;

    // The screen is on the web view's surface and visible, the active screen of its navigator when
    // it is on one, and the main menu is not open over it.
    bool canPlace() const;
    // The area in surface pixels (empty when the screen is not on the surface).
    QRect pageRect() const;
    QString pagePath() const { return path_; }

    QLabel* placeholder() const { return placeholder_; }
    void showPicture(const QImage& picture);
    void clearPicture();
    // Empties the placeholder, cancels what is pending and unloads the web view.
    void unload();

    // Every resize of the screen or the container starts the 100 ms wait again.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The view was laid over the area: after the delayed load and after each re-placing.
    void placed();

private:
    void placeAndLoad();
    void replace();
    static void cancel(std::int32_t& id);

    QPointer<platform::Screen> screen_;
    QPointer<QWidget> container_;
    QPointer<QLabel> placeholder_;
    QString path_;
    std::function<void()> step_;
    std::int32_t loadId_ = -1;
    std::int32_t stepId_ = -1;
    std::int32_t resizeId_ = -1;
    bool unloadOnDeactivate_ = false;
    bool showAfterResize_ = false;
};

} // namespace pelmora

#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

// The application's drawing surface: the top-level window that holds the content (usually a
// navigator) and, above it, an overlay layer for pop-ups and stand-ins of native views. One drawing
// unit is one pixel. A desktop can emulate a device's screen (pixels and dots per inch).
class Stage : public QWidget {
    Q_OBJECT
public:
    enum class Orientation { Portrait, Landscape };

    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    // The oldest stage still alive, or nullptr.
    static Stage* instance();

    // The widget that fills the stage under the overlay layer. The stage takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    // Pop-ups and native-view stand-ins are children of this layer, laid in stage coordinates over
    // the content; the last one raised lies on top.
    QWidget* overlay() { return this; }
    void addToOverlay(QWidget* widget);
    // A widget's rectangle in stage coordinates (empty for a widget that is not on this stage).
    QRect rectOnStage(const QWidget* widget) const;
    bool contains(const QWidget* widget) const;

    // Portrait whenever the height is at least the width.
    Orientation orientation() const;
    bool isPortrait() const { return orientation() == Orientation::Portrait; }

    // Locks the stage to portrait (true) or lets it follow the device again (false). Locking while
    // an emulated device stands in landscape turns it to portrait.
    void setOrientationLock(bool portrait);
    bool isOrientationLocked() const { return orientationLocked_; }
    // Whether the device can turn at all (true while a device screen is emulated).
    bool supportsOrientationChange() const { return emulated_; }
    // The device turned to the given orientation: the emulated screen and the stage swap sides,
    // unless the stage is locked to portrait. Returns whether the stage turned.
    bool rotateTo(Orientation orientation);

    // Emulates a device: its screen resolution and dots per inch; the stage takes the screen's size.
    void setEmulatedScreen(QSize pixels, double dpi);
    void clearEmulatedScreen();
    bool isEmulatingScreen() const { return emulated_; }

    // Dots per inch of the screen (the emulated value when emulating).
    virtual double dpi() const;
    // The screen's resolution in pixels.
    virtual QSize screenResolution() const;
    // The size the stage has when it fills the screen.
    QSize fullScreenSize() const;
    // The density class the application is laid out for: 160, 240 or 320.
    int densityClass() const;
    static int densityClassFor(double dpi);
    // The runtime's version text: a three-letter platform code, a blank, the toolkit version with
    // commas ("LNX 6,4,2" on Linux).
    static QString runtimeVersion();

    // Whether the stage has been on screen once.
    bool hasBeenShown() const { return shown_; }

    // Runs the call once the stage's first frame is on screen, or at once when it already is. Work
    // that can wait (a copy's completion) stays off the way to that frame; a stage that shows no
    // frame within firstFrameWaitMs runs its calls then, so nothing waits for ever.
    static constexpr int firstFrameWaitMs = 1000;
    void afterFirstFrame(std::function<void()> call);

Q_SIGNALS:
    void resized(QSize size);
    void orientationChanged(platform::Stage::Orientation orientation);
    // Once, the first time the stage is shown.
    void firstShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Guarded: the content may be deleted by whoever made it.
    QPointer<QWidget> content_;
    bool orientationLocked_ = false;
    bool emulated_ = false;
    bool shown_ = false;
    void watchFirstFrame();
    void runAfterFirstFrame();

    bool firstFrameWaitOver_ = false;
    bool waitStarted_ = false;
    QObject* firstFrameWatch_ = nullptr;
    std::vector<std::function<void()>> afterFirstFrame_;
    QSize emulatedPixels_;
    double emulatedDpi_ = 0.0;
    Orientation lastOrientation_ = Orientation::Portrait;
};

} // namespace platform

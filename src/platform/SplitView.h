#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

class Callout;
class HostScreenWatch;
class ScreenNavigator;

// Two navigators side by side for tablets. In landscape (wider than tall) the first stands at the
// start with a fixed width; in portrait it leaves the layout and is shown on demand as an anchored
// pop-up, while the second fills the view. The first navigator's screens are active only while it
// is in view (always in landscape, while the pop-up is open in portrait) and the view's own screen
// is active.
class SplitView : public QWidget {
    Q_OBJECT
public:
    explicit SplitView(QWidget* parent = nullptr);
    ~SplitView() override;

    ScreenNavigator* firstNavigator() const { return first_; }
    ScreenNavigator* secondNavigator() const { return second_; }

    int firstWidth() const { return firstWidth_; }
    void setFirstWidth(int width);
    // The pop-up's size in portrait (its content's size; the arrow and frame come on top).
    void setPopUpSize(QSize size);

    bool isPortrait() const { return portrait_; }

    // In portrait: opens the first navigator as a pop-up anchored at `anchor`. Ignored in landscape.
    void showFirstNavigatorInPopUp(QWidget* anchor);
    void hideNavigatorPopUp();
    bool isPopUpOpen() const;
    Callout* popUp() const { return popUp_; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void portraitChanged(bool portrait);
    void popUpOpened();
    void popUpClosed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyMode(bool portrait);
    void updateFirstActivity();
    void layoutPanes();

    ScreenNavigator* first_ = nullptr;
    ScreenNavigator* second_ = nullptr;
    Callout* popUp_ = nullptr;
    HostScreenWatch* host_ = nullptr;
    QWidget* divider_ = nullptr;
    int firstWidth_ = 320;
    QSize popUpSize_{320, 480};
    bool portrait_ = false;
};

} // namespace platform

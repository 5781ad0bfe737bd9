#pragma once

#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace platform {
class ScreenNavigator;
class SplitView;
} // namespace platform

namespace pelmora {

class PageArea;

// The tablet layout of a browser with a list on the left and a page on the right. In the
// "landscape" state (wider than tall) the two panes stand side by side and `listButton` is hidden;
// in "portrait" the left navigator opens as a pop-up anchored to `listButton`. While the pop-up is
// open the web view is hidden and its picture stands in the page's place. The pop-up opens by itself
// 300 ms after creation in portrait, is checked again 300 ms after a portrait resize while the web
// view has no page, and closes when the application loses focus.
class SplitViewSkin : public QWidget {
    Q_OBJECT
public:
    static constexpr int popUpCheckDelayMs = 300;

    // `initialState` is the state before the first resize ("landscape", "portrait", or another name
    // such as "normal"); empty takes it from the size at creation.
    explicit SplitViewSkin(const QString& initialState = QString(), QWidget* parent = nullptr);
    ~SplitViewSkin() override;

    platform::SplitView* splitView() const { return splitView_; }
    platform::ScreenNavigator* leftNav() const;
    platform::ScreenNavigator* rightNav() const;
    // Opens the list pop-up. The layout lends its holder to the right pane's action bar, which
    // shows what it is lent; the button inside is shown in portrait only.
    QToolButton* listButton() const { return listButton_; }
    QWidget* listButtonHolder() const { return holder_; }

    QString currentState() const { return state_; }

    // The page area of the right pane's current page, whose placeholder shows the web view's
    // picture while the pop-up is open.
    void setPageAreaProvider(std::function<PageArea*()> provider) { pageArea_ = std::move(provider); }

    // Opens the left navigator as a pop-up at `listButton` (portrait only), the web view's page
    // shown as a picture meanwhile.
    void showPopView();
    // Shows the pop-up when the stage is narrower than tall.
    void checkPopUp();
    void closePopUp();
    bool isPopUpOpen() const;
    // Whether the stage (the window) is narrower than tall.
    bool stageIsPortrait() const;
    // Closes the list pop-up of `split` when the stage is narrower than tall: what the right pane
    // does when the list has opened an item there.
    static void closePopUpInPortrait(platform::SplitView* split);

Q_SIGNALS:
    void stateChanged(const QString& state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setState(const QString& state);
    void checkLater();
    void onPopUpClosed();

    platform::SplitView* splitView_;
    QPointer<QWidget> holder_;
    QPointer<QToolButton> listButton_;
    std::function<PageArea*()> pageArea_;
    QString state_;
    std::int32_t checkId_ = -1;
    bool pageHidden_ = false;
};

} // namespace pelmora

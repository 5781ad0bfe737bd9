#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {
class Stage;
}

namespace pelmora {

// The shell's background drawing: a light-blue fill with the top banner, the left strip and the
// title picture, laid out for the drawing area's size in either orientation.
class Background : public QWidget {
    Q_OBJECT
public:
    // Delay of the layout after an orientation change, so that the stage has settled.
    static constexpr int orientationDelayMs = 300;

    // With a parent, the drawing puts itself at the parent's bottom and fills it.
    explicit Background(QWidget* parent = nullptr);
    ~Background() override;

    // Lays the pictures out for the drawing area now.
    void layoutPictures();

    QRect bannerRect() const { return banner_; }
    QRect stripRect() const { return strip_; }
    QRect titleRect() const { return title_; }
    // The title picture can be left out where an action bar covers the top of the banner, so that
    // no cut-off part of it shows below the bar.
    void setTitleShown(bool shown);
    bool titleShown() const { return titleShown_; }
    // The size of the drawing area the layout used, and how many layouts have run.
    QSize areaSize() const { return area_; }
    int layoutCount() const { return layouts_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen();
    void stopListening();
    QSize drawingArea() const;

    QPixmap bannerPicture_;
    QPixmap stripPicture_;
    QPixmap titlePicture_;
    QRect banner_;
    QRect strip_;
    QRect title_;
    QSize area_;
    // Held as a widget: the stage's hide reaches this drawing from ~QWidget, when the object is no
    // longer a Stage, so only QWidget members may be used through this pointer.
    QPointer<QWidget> stage_;
    int pendingLayout_ = -1;
    int layouts_ = 0;
    bool titleShown_ = true;
};

} // namespace pelmora

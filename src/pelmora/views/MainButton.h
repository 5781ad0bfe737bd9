#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <functional>

namespace pelmora {

// A main-menu button of two pictures: the down picture while pressed, the up picture otherwise;
// a click calls the action.
class MainButton : public QAbstractButton {
    Q_OBJECT
public:
    using PictureSource = std::function<QPixmap()>;

    MainButton(const QPixmap& up, const QPixmap& down, std::function<void()> action,
               QWidget* parent = nullptr);
    // The down picture is made by its source when the button is first pressed; nobody sees it before.
    MainButton(const QPixmap& up, PictureSource down, std::function<void()> action,
               QWidget* parent = nullptr);

    // The picture now shown.
    const QPixmap& currentPicture() const;
    // Whether the down picture has been made.
    bool hasDownPicture() const { return !downSource_; }
    bool showsDown() const { return isDown(); }
    // True while the platform's focus ring is drawn: focused by a keyboard user, and not pressed.
    bool showsFocusRing() const;

    QSize sizeHint() const override { return up_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_;
    mutable QPixmap down_;
    mutable PictureSource downSource_;
    std::function<void()> action_;
};

} // namespace pelmora

#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace pelmora {

// A button drawn from two pictures: the up picture at rest, the down picture while pressed.
// Dragging off the button shows the up picture again and releases without a click.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);

    void setUpImage(const QPixmap& picture);
    void setDownImage(const QPixmap& picture);
    // Pictures may also be given as files.
    void setUpImage(const QString& file) { setUpImage(QPixmap(file)); }
    void setDownImage(const QString& file) { setDownImage(QPixmap(file)); }
    QPixmap upImage() const { return up_; }
    QPixmap downImage() const { return down_; }

    // "up" or "down".
    QString state() const;
    // The picture the button shows in its current state.
    QPixmap currentImage() const { return isDown() ? down_ : up_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_;
    QPixmap down_;
};

} // namespace pelmora

#pragma once

#include <QWidget>

namespace pelmora {

// The look of PropertiesList: a rounded mask that cuts the rows to the list's outline (one pixel
// wider and higher than the list) and a one-pixel grey border over them. Both are created once and
// redrawn at the list's current size.
class PropertiesListSkin : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerEllipse = 20;

    // Decorates list; the skin is a child of the list and follows its size.
    explicit PropertiesListSkin(QWidget* list);

    // The rounded outline at the given size (the mask uses size + 1 pixel in each direction).
    static QRegion maskFor(const QSize& listSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
};

} // namespace pelmora

#pragma once

#include <QLabel>

namespace pelmora {

// The right pane's background picture of the tablet split screens (768 by 960 pixels), at the
// bottom of its parent, centred across: 20 pixels from the top while the parent is not taller than
// the picture, on the bottom edge otherwise. It places itself on creation and on every resize of
// its parent.
class PaneBackground : public QLabel {
    Q_OBJECT
public:
    static constexpr int pictureWidth = 768;
    static constexpr int pictureHeight = 960;
    static constexpr int topGap = 20;

    explicit PaneBackground(QWidget* parent);

    // Where the picture stands in a parent of the given size.
    static QRect placeFor(QSize parent);
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pelmora

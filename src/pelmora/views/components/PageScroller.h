#pragma once

#include <QScrollArea>

class QBoxLayout;

namespace pelmora {

// A frameless, see-through scrolling area for the first-run pages: the drawing underneath stays
// visible, the content takes the area's width and scrolls only vertically.
class PageScroller : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScroller(QWidget* parent = nullptr);

    // Puts a new content widget in and returns its layout, for the page to fill.
    template <typename Layout> Layout* setContentLayout() {
        auto* content = new QWidget;
        auto* layout = new Layout(content);
        setWidget(content);
        return layout;
    }
};

} // namespace pelmora

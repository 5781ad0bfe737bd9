#pragma once

class QLabel;
class QWidget;

namespace platform {
class Screen;
}

namespace pelmora {

class PageArea;

// The body of a screen that shows one page under a heading (a product's or a recipe's name): the
// heading, `imageScrollContainer` below it that the page covers, and in it `htmlImage`, the still
// picture that stands in for the page while the web view is hidden; with the PageArea that places
// the page there. The widgets and the area belong to the screen.
class HeadedPage {
public:
    // headingName: the heading's object name ("lbl", "recipeName").
    HeadedPage(platform::Screen* screen, const char* headingName);

    QLabel* heading() const { return heading_; }
    QWidget* imageScrollContainer() const { return imageScrollContainer_; }
    QLabel* htmlImage() const { return htmlImage_; }
    PageArea* pageArea() const { return pageArea_; }

private:
    QLabel* heading_;
    QWidget* imageScrollContainer_;
    QLabel* htmlImage_;
    PageArea* pageArea_;
};

} // namespace pelmora

#pragma once

#include <QRectF>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// Display operations of the utility library, on widgets: fitting into a box, cutting a text to its
// box, bounds in another widget's coordinates, and a scaled picture of a widget.
class DisplayUtil {
public:
    DisplayUtil() = delete;

    // Object name of the picture child that project() keeps in its container.
    static QString projectionName();

    // Resizes the element by one factor on both axes so that it fits the box: the box width
    // (rounded) over the element's width, or the box height over the element's height when the
    // first factor makes it too tall. Returns the factor; 0 (and no change) for an element or box
    // without size.
    static double fitToBox(QWidget* element, double width, double height);
    // Cuts the label's text to what fits its box and ends it with "...", after the last non-blank
    // character. Returns whether the text was cut.
    static bool trunkText(QLabel* label);
    // The element's rectangle in the coordinates of coordinateSpace (screen coordinates when it is
    // null), moved by the offsets.
    static QRectF getBounds(const QWidget* element, const QWidget* coordinateSpace, double xOffset = 0,
                            double yOffset = 0);
    // Draws the element scaled to width x height into a picture child of the container (made, or
    // remade at a new size, as needed) and returns that picture; null for a missing widget or size.
    static QLabel* project(QWidget* element, QWidget* container, int width, int height);
};

} // namespace platform

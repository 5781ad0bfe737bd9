#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class QVBoxLayout;

namespace platform {
class TextInput;
}

namespace pelmora {

class DropDownButton;

// The calculator panels' controls, each made with its name, its spoken name and the one look of
// the calculator: white cards with a blue title, outlined fields and blue buttons.
class CalcControls {
public:
    CalcControls() = delete;

    // A card: a white rounded panel with its title, returning the layout to fill under the title.
    static QVBoxLayout* card(QWidget* panel, const QString& title);
    static platform::TextInput* field(const QString& name, const QString& spoken, const QString& placeholder);
    static QPushButton* button(const QString& name, const QString& caption, const QString& spoken = {});
    static DropDownButton* dropDown(const QString& name, const QString& spoken);
    // A plain-text value line (never read as markup). With a spoken caption, screen readers hear
    // the caption followed by the value that showValue gives the line.
    static QLabel* value(const QString& name, const QString& spoken = {});
    // Shows `shown` on a value line and names it by its spoken caption and `value` (the caption
    // alone while there is none, the value alone when it starts with the caption); the change of
    // name is announced to screen readers.
    static void showValue(QLabel* label, const QString& shown, const QString& value);
    // A small caption above a control.
    static QLabel* caption(const QString& text, QWidget* buddy = nullptr);
};

} // namespace pelmora

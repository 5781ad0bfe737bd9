#pragma once

#include <QWidget>

class QAbstractButton;

namespace pelmora {

class OptIn;
class TextArea;

// What both terms layouts provide: the background holder, the panel with the terms text and the
// button that accepts them.
class OptInSkin : public QWidget {
    Q_OBJECT
public:
    explicit OptInSkin(QWidget* parent = nullptr);

    // Shows the terms; the button accepts them.
    void bind(OptIn* optIn);

    QWidget* background() const { return background_; }
    QWidget* textPanel() const { return textPanel_; }
    TextArea* lbl() const { return lbl_; }
    QAbstractButton* button() const { return button_; }

protected:
    QWidget* background_;
    QWidget* textPanel_;
    TextArea* lbl_;
    QAbstractButton* button_;
};

} // namespace pelmora

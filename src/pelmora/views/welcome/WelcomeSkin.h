#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace pelmora {

class TextArea;
class Welcome;

// What both welcome layouts provide: the background holder, the welcome text, a label and the
// button that leads on.
class WelcomeSkin : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeSkin(QWidget* parent = nullptr);

    // Shows the page's text; the button leads on.
    void bind(Welcome* welcome);

    QWidget* background() const { return background_; }
    TextArea* lbl() const { return lbl_; }
    QLabel* lbl2() const { return lbl2_; }
    QAbstractButton* button() const { return button_; }

protected:
    QWidget* background_;
    // White panel that holds the text area, so the blue text reads well over the drawing.
    QWidget* textBox_;
    TextArea* lbl_;
    QLabel* lbl2_;
    QAbstractButton* button_;
};

} // namespace pelmora

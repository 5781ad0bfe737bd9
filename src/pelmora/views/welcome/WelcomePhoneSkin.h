#pragma once

#include "pelmora/views/welcome/WelcomeSkin.h"

namespace pelmora {

// Phone layout: the background holder under a scrolling area with the texts and the button.
class WelcomePhoneSkin : public WelcomeSkin {
    Q_OBJECT
public:
    explicit WelcomePhoneSkin(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* scroller_;
};

} // namespace pelmora

#pragma once

#include "pelmora/views/welcome/WelcomeSkin.h"

namespace pelmora {

// Tablet layout: the background holder under a fixed, centred group with the texts and the button.
class WelcomeTabletSkin : public WelcomeSkin {
    Q_OBJECT
public:
    // The group stays this far from the top, below the banner.
    static constexpr int bannerClearance = 160;

    explicit WelcomeTabletSkin(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* group_;
};

} // namespace pelmora

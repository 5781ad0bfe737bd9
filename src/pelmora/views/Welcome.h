#pragma once

#include "pelmora/views/SkinnedScreen.h"

namespace pelmora {

class WelcomeSkin;

// The first-run welcome page: what the program offers, and the button that leads to the terms.
// Full screen, without an action bar, over the background drawing.
class Welcome : public SkinnedScreen {
    Q_OBJECT
public:
    explicit Welcome(QWidget* parent = nullptr);

    // The welcome text as HTML, with the maker's web address as its closing link.
    static QString welcomeText();
    // The same text as shown: the web address does not break across lines.
    static QString displayText();

    // Leaves the shared web view empty and slides on to the terms.
    void next();

    WelcomeSkin* skin() const { return skin_; }

protected:
    void followFormFactor() override;

private:
    void bindSkin();

    WelcomeSkin* skin_;
};

} // namespace pelmora

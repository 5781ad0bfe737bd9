#pragma once

#include "pelmora/views/SkinnedScreen.h"

namespace pelmora {

class OptInSkin;

// The first-run terms of use: going on from here is the acceptance; nothing is stored for it.
class OptIn : public SkinnedScreen {
    Q_OBJECT
public:
    explicit OptIn(QWidget* parent = nullptr);

    static QString termsText();

    // Slides on to the registration form.
    void next();

    OptInSkin* skin() const { return skin_; }

protected:
    void followFormFactor() override;

private:
    void bindSkin();

    OptInSkin* skin_;
};

} // namespace pelmora

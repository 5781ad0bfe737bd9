#pragma once

#include "pelmora/views/SectionScreen.h"

namespace pelmora {

// The product catalogue: no action bar of its own, a white background, and the phone's
// ProductsPhoneSkin or the tablet's ProductsTabletSkin.
class ProductsScreen : public SectionScreen {
    Q_OBJECT
public:
    explicit ProductsScreen(QWidget* parent = nullptr);

protected:
    // The browser starts again at its first level in the other layout.
    void followFormFactor() override;
};

} // namespace pelmora

#pragma once

#include "pelmora/views/SectionScreen.h"

namespace pelmora {

// The recipe book: no action bar of its own, an empty title, a white background, and the phone's
// RecipesPhoneSkin or the tablet's RecipesTabletSkin.
class RecipesScreen : public SectionScreen {
    Q_OBJECT
public:
    explicit RecipesScreen(QWidget* parent = nullptr);

protected:
    // The browser starts again at its first level in the other layout.
    void followFormFactor() override;
};

} // namespace pelmora

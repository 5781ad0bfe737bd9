/*
 * Fills the screen with one skin widget through a margin-free layout, and creates the pop-up
 * picker when it is first asked for.
 */
#include "pelmora/views/SkinnedScreen.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "pelmora/views/skins/Background.h"

#include <QVBoxLayout>

namespace pelmora {

SkinnedScreen::SkinnedScreen(QWidget* parent) : platform::Screen(parent) {}

SkinnedScreen::~SkinnedScreen() = default;

bool SkinnedScreen::phoneLayout() {
    return MobileUtil::isPhone();
}

void SkinnedScreen::addBackground(QWidget* holder) {
    new Background(holder);
}

// Only the first non-null widget is taken; later calls return at once, because a widget can have
// just one top-level layout.
void SkinnedScreen::setSkinWidget(QWidget* skin) {
    if (!skin || skin_)
        return;
    skin_ = skin;
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    // The screen's size comes from its navigator; the layout never asks for more.
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(skin);
}

ScreenPicker& SkinnedScreen::picker() {
    if (!picker_)
        picker_ = new ScreenPicker(this);
    return *picker_;
}

} // namespace pelmora

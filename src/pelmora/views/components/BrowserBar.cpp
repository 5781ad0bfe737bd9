/*
 * Gives a navigator's action bar a skin and a title colour that suit the mode.
 */
#include "pelmora/views/components/BrowserBar.h"

#include "pelmora/util/Color.h"
#include "pelmora/views/skins/ActionbarSkin.h"
#include "platform/ActionBar.h"
#include "platform/ScreenNavigator.h"

#include <QLabel>
#include <QPalette>

namespace pelmora {

void BrowserBar::decorate(platform::ScreenNavigator* navigator, const QString& mode) {
    platform::ActionBar* bar = navigator->actionBar();
    auto* skin = new ActionbarSkin(bar);
    skin->setBackground(mode);
    QLabel* title = bar->titleLabel();
    QPalette colours = title->palette();
    // Only the exact mode "right" gets a white title; any other value gets light blue. Editing a
    // copy of the title's palette keeps its other colours.
    colours.setColor(QPalette::WindowText,
                     mode == QStringLiteral("right") ? Color::of(0xFFFFFF) : Color::of(Color::LIGHT_BLUE));
    title->setPalette(colours);
}

} // namespace pelmora

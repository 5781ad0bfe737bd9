#include "pelmora/views/SkinnedScreen.h"

#include "pelmora/util/MobileUtil.h"
#include "pelmora/views/popups/ScreenPicker.h"
#include "pelmora/views/skins/Background.h"
#include "platform/StyleName.h"

#include <QVBoxLayout>

namespace pelmora {

SkinnedScreen::SkinnedScreen(QWidget* parent)
    : platform::Screen(parent),
      formFactor_(
          this, [this] { return skin_ ? std::optional<bool>(phoneSkin_) : std::nullopt; },
          [this] { followFormFactor(); }) {
    platform::StyleName::onChanged(this, [this](const QString&) { formFactor_.changed(); });
}

SkinnedScreen::~SkinnedScreen() = default;

bool SkinnedScreen::phoneLayout() {
    return MobileUtil::isPhone();
}

void SkinnedScreen::addBackground(QWidget* holder) {
    new Background(holder);
}

void SkinnedScreen::setSkinWidget(QWidget* skin) {
    if (!skin || skin_)
        return;
    skin_ = skin;
    phoneSkin_ = phoneLayout();
    auto* fill = qobject_cast<QVBoxLayout*>(layout());
    if (!fill) {
        fill = new QVBoxLayout(this);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
        // The screen's size comes from its navigator; the layout never asks for more.
        fill->setSizeConstraint(QLayout::SetNoConstraint);
    }
    fill->addWidget(skin);
    // A layout traded on a screen in view shows at once, not at the next turn of the event loop.
    if (isVisible())
        skin->show();
}

void SkinnedScreen::dropSkinWidget() {
    if (picker_)
        picker_->close();
    if (!skin_)
        return;
    // Whatever the old layout drew on the overlay or waits for goes with it.
    skin_->hide();
    skin_->deleteLater();
    if (layout())
        layout()->removeWidget(skin_);
    skin_ = nullptr;
}

ScreenPicker& SkinnedScreen::picker() {
    if (!picker_)
        picker_ = new ScreenPicker(this);
    return *picker_;
}

} // namespace pelmora

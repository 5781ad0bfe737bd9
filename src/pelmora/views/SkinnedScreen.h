#pragma once

#include "pelmora/views/components/FormFactorFollow.h"
#include "platform/Screen.h"

#include <utility>

namespace pelmora {

class ScreenPicker;

// A screen with a phone and a tablet layout. The layout for the measured form factor fills the
// screen through a layout manager, so the screen writes no resize code; the screen also owns its
// one pop-up picker. In a desktop window (no emulated device) the form factor follows the window's
// size, and a screen that overrides followFormFactor() trades its layout while it is open.
class SkinnedScreen : public platform::Screen {
    Q_OBJECT
public:
    explicit SkinnedScreen(QWidget* parent = nullptr);
    ~SkinnedScreen() override;

    // Makes the phone or the tablet layout (with `args` for its constructor), lays it over the whole
    // screen and returns it as the layouts' common type. Called once, from the screen's constructor.
    template <class Skin, class Phone, class Tablet, class... Args> Skin* installSkin(Args&&... args) {
        Skin* skin = phoneLayout() ? static_cast<Skin*>(new Phone(std::forward<Args>(args)...))
                                   : static_cast<Skin*>(new Tablet(std::forward<Args>(args)...));
        setSkinWidget(skin);
        return skin;
    }
    QWidget* skinWidget() const { return skin_; }
    // Whether the layout in place is the phone's.
    bool hasPhoneSkin() const { return phoneSkin_; }

    // Puts the program's background drawing at the bottom of `holder`, filling it.
    static void addBackground(QWidget* holder);

    // The screen's one picker, made on first use.
    ScreenPicker& picker();
    bool hasPicker() const { return picker_ != nullptr; }

    // Whether the phone layouts are the ones to use (the measured form factor).
    static bool phoneLayout();

protected:
    // Replaces the layout in place by the one of the form factor now measured, as installSkin makes
    // it; the old one is deleted. For followFormFactor(), which then binds the new layout.
    template <class Skin, class Phone, class Tablet, class... Args> Skin* replaceSkin(Args&&... args) {
        dropSkinWidget();
        return installSkin<Skin, Phone, Tablet>(std::forward<Args>(args)...);
    }
    // Called when the form factor has changed while the screen is open in a desktop window. A screen
    // whose whole state lives in its logic object overrides it: replaceSkin, then bind as at
    // construction. The default keeps the layout.
    virtual void followFormFactor() {}

private:
    void setSkinWidget(QWidget* skin);
    void dropSkinWidget();

    QWidget* skin_ = nullptr;
    bool phoneSkin_ = false;
    FormFactorFollow formFactor_;
    ScreenPicker* picker_ = nullptr;
};

} // namespace pelmora

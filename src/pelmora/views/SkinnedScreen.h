#pragma once

#include "platform/Screen.h"

#include <utility>

namespace pelmora {

class ScreenPicker;

// A screen with a phone and a tablet layout. The layout for the measured form factor fills the
// screen through a layout manager, so the screen writes no resize code; the screen also owns its
// one pop-up picker.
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

    // Puts the program's background drawing at the bottom of `holder`, filling it.
    static void addBackground(QWidget* holder);

    // The screen's one picker, made on first use.
    ScreenPicker& picker();
    bool hasPicker() const { return picker_ != nullptr; }

    // Whether the phone layouts are the ones to use (the measured form factor).
    static bool phoneLayout();

private:
    void setSkinWidget(QWidget* skin);

    QWidget* skin_ = nullptr;
    ScreenPicker* picker_ = nullptr;
};

} // namespace pelmora

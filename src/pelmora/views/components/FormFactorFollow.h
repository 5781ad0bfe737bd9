#pragma once

#include <functional>
#include <optional>

class QWidget;

namespace pelmora {

// Trades what a widget shows for the form factor now measured (phone or tablet, from the desktop
// window's size), once the resize that changed it has run its course. `shownPhone` tells whether
// what is shown is the phone's (nothing while nothing is built); `follow` trades it, and is called
// only while the two still differ. An emulated device keeps what it started with (a turned tablet
// stays a tablet); so does a widget outside the stage (tests that measure made-up screens).
class FormFactorFollow {
public:
    FormFactorFollow(QWidget* owner, std::function<std::optional<bool>()> shownPhone,
                     std::function<void()> follow);

    // Called when the measured form factor may have changed; several calls before the trade make one.
    void changed();

private:
    bool differs() const;

    QWidget* owner_;
    std::function<std::optional<bool>()> shownPhone_;
    std::function<void()> follow_;
    bool pending_ = false;
};

} // namespace pelmora

#pragma once

#include <QString>

namespace platform {
class ScreenNavigator;
}

namespace pelmora {

// The look of an inner navigator's action bar in the browsing sections: the action bar's
// decoration mode ("info" white with a light-blue title, "right" blue with a white title).
class BrowserBar {
public:
    BrowserBar() = delete;

    static void decorate(platform::ScreenNavigator* navigator, const QString& mode);
};

} // namespace pelmora

#pragma once

#include "platform/Screen.h"

namespace pelmora {

// The first-run welcome screen; the first-run issue fills it.
class Welcome : public platform::Screen {
    Q_OBJECT
public:
    explicit Welcome(QWidget* parent = nullptr);
};

} // namespace pelmora

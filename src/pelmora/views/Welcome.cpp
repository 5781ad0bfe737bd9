#include "pelmora/views/Welcome.h"

namespace pelmora {

Welcome::Welcome(QWidget* parent) : platform::Screen(parent) {
    setObjectName(QStringLiteral("Welcome"));
    setActionBarVisible(false);
}

} // namespace pelmora

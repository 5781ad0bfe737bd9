#pragma once

#include "pelmora/model/SectionNames.h"

#include <functional>

namespace platform {
class Screen;
}

namespace pelmora {

class AppServices;

// The screen each of the main menu's sections opens; their names are in SectionNames. A section's
// screen is made by its maker; a section whose maker is empty (a test may install one) opens an
// empty screen with its title. The shell's services are handed to every screen made.
class SectionFactory {
public:
    using Maker = std::function<platform::Screen*(const AppServices& services)>;

    SectionFactory() = delete;

    static platform::Screen* create(Section section, const AppServices& services);
    // Installs another maker for a section's screen (tests); an empty maker gives the empty screen.
    static void setMaker(Section section, Maker maker);
};

} // namespace pelmora

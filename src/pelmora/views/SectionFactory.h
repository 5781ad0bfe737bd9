#pragma once

#include <QString>
#include <functional>

namespace platform {
class Screen;
}

namespace pelmora {

// The main menu's sections and the screen each opens. A section's screen is made by its maker; a
// section whose maker is empty (a test may install one) opens an empty screen with its title.
class SectionFactory {
public:
    enum class Section { Products, KVS, EAT, Recipes, Calc, Info };
    using Maker = std::function<platform::Screen*()>;

    SectionFactory() = delete;

    static platform::Screen* create(Section section);
    // Installs another maker for a section's screen (tests); an empty maker gives the empty screen.
    static void setMaker(Section section, Maker maker);

    // The section's title on the current form factor, and the base name of its menu pictures.
    static QString title(Section section);
    static QString pictureName(Section section);
    // objectName of the section's menu button ("btnProducts" ...).
    static QString buttonName(Section section);
    static QString accessibleName(Section section);
};

} // namespace pelmora

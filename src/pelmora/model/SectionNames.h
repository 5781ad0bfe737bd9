#pragma once

#include <QString>

namespace pelmora {

// The main menu's sections, in the menu's order.
enum class Section { Products, KVS, EAT, Recipes, Calc, Info };

// Every name a section goes by, from one table: the menu's titles, pictures and button names, the
// exported document's title, the files' tag and the result mail's kind. Nothing of the screens, so
// the menu, the screens, the exports and the mails all read it from below.
class SectionNames {
public:
    SectionNames() = delete;

    // The title on the form factor in use, and on the one asked for.
    static QString title(Section section);
    static QString title(Section section, bool phone);
    // The base name of the section's menu pictures ("Products" ...) and of its empty screen.
    static QString pictureName(Section section);
    // objectName of the section's menu button ("btnProducts" ...).
    static QString buttonName(Section section);
    static QString accessibleName(Section section);
    // The title that an exported document's header line shows after "Pelmora": the full one, as
    // on tablets, whatever the device.
    static QString exportTitle(Section section);
    // The section in exported files' names: "Pelmora-" + tag + the date.
    static QString fileTag(Section section);
    // The section in its result mail's subject, between "Aplicativo Pelmora BR: " and the date
    // ("KVS - "); empty for a section that sends no result.
    static QString mailKind(Section section);
};

} // namespace pelmora

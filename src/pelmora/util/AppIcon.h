#pragma once

#include <QIcon>

namespace pelmora {

// The program's icon for its windows (the window manager's _NET_WM_ICON), drawn from the built-in
// copy of the menu entry's SVG icon, so that a program started from any folder carries it.
class AppIcon {
public:
    AppIcon() = delete;

    static inline const QString resource = QStringLiteral(":/pelmora/com.vezozi.Pelmora.svg");

    // Pixmaps of 16 to 256 pixels; a null icon when the resource cannot be drawn.
    static QIcon make();
};

} // namespace pelmora

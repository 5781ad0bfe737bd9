#pragma once

class QColor;
class QString;

namespace pelmora {

// What a screen may ask of the application's shell: the action bar's look, the title's colour and
// the main menu. The shell on screen registers itself; without one every request is dropped.
class Shell {
public:
    virtual ~Shell();

    // A decoration mode of the action bar ("info", "infoPadding", "none", "right" ...).
    virtual void setActionBarLook(const QString& mode) = 0;
    virtual void setTitleColor(const QColor& color) = 0;
    // Opens the main menu when it is closed and closes it when it is open.
    virtual void toggleMainMenu() = 0;
    virtual bool isMainMenuOpen() const = 0;

    // The shell now on screen, or nullptr.
    static Shell* current();
    // Registers the shell on screen (the shell itself, or a test's double); nullptr clears it.
    static void setCurrent(Shell* shell);
    // Clears the registration only when `shell` still holds it (a shell going away).
    static void release(Shell* shell);
};

} // namespace pelmora

#pragma once

class QWidget;

namespace platform {

// What a widget's own accessible interface cannot know: that a picture only decorates (screen
// readers skip it and what it holds), that a layer shows the program is busy, or that a panel is
// out of view although it is still shown. Mark a widget before anything asks for its interface,
// that is right after making it.
class AccessibleOverride {
public:
    AccessibleOverride() = delete;

    // Nothing to read: no role, not showing, no children.
    static void markDecorative(QWidget* widget);
    // Announced as busy while `busy`; the widget keeps its name.
    static void markBusyLayer(QWidget* widget);
    static void setBusy(QWidget* widget, bool busy);
    // Reported as not showing while out of view.
    static void markMovable(QWidget* widget);
    static void setOutOfView(QWidget* widget, bool out);

    static bool isDecorative(const QWidget* widget);
    // Whether the user can reach the widget now: it is enabled and shown, and neither it nor a
    // panel that holds it is out of view. Accessible actions on a widget out of reach do nothing.
    static bool isReachable(const QWidget* widget);
};

} // namespace platform

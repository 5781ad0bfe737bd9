#pragma once

namespace pelmora {

// Sends the utility library's diagnostic trace to Qt logging, one category per trace category
// ("trelix.sqlite", "trelix.tween" ...), so it can be filtered with QT_LOGGING_RULES.
class TraceRouting {
public:
    TraceRouting() = delete;

    static void install();
    static void uninstall();
};

} // namespace pelmora

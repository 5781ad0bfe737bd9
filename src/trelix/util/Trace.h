#pragma once

#include <functional>
#include <string>

namespace trelix {

// Diagnostic trace of the library. The application routes it to its own logging; by default it
// goes to standard error. Never write personal data here.
class Trace {
public:
    using Sink = std::function<void(const std::string& category, const std::string& message)>;

    Trace() = delete;

    static void write(const std::string& category, const std::string& message);
    // Replaces the sink; an empty sink restores the default.
    static void setSink(Sink sink);
};

} // namespace trelix

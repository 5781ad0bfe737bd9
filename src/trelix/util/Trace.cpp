#include "trelix/util/Trace.h"

#include <iostream>
#include <mutex>

namespace trelix {

namespace {
std::mutex sinkMutex;
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
} // namespace

void Trace::write(const std::string& category, const std::string& message) {
    Sink copy;
    {
        std::lock_guard<std::mutex> lock(sinkMutex);
        copy = sink();
    }
    if (copy)
        copy(category, message);
    else
        std::cerr << category << ": " << message << '\n';
}

void Trace::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink() = std::move(s);
}

} // namespace trelix

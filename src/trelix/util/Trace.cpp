#include "trelix/util/Trace.h"

#include <iostream>
#include <mutex>

namespace trelix {

namespace {
// Never destroyed: worker threads may still write while the program ends.
std::mutex& sinkMutex() {
    static auto* m = new std::mutex;
    return *m;
}
Trace::Sink& sink() {
    static auto* s = new Trace::Sink;
    return *s;
}
} // namespace

void Trace::write(const std::string& category, const std::string& message) {
    Sink copy;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        copy = sink();
    }
    if (copy)
        copy(category, message);
    else
        std::cerr << category << ": " << message << '\n';
}

void Trace::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace trelix

#pragma once

#include <thread>

namespace pelmora {

// Reads the system's font list on a thread of its own. A start whose first frame shows text (the
// welcome page) then finds the list ready instead of reading it on the interface thread; a start
// that draws only pictures (the menu) makes none. The thread is joined when the warmer goes.
class FontWarmer {
public:
    FontWarmer();
    ~FontWarmer();

    FontWarmer(const FontWarmer&) = delete;
    FontWarmer& operator=(const FontWarmer&) = delete;

private:
    std::thread thread_;
};

} // namespace pelmora

#include "pelmora/util/FontWarmer.h"

#include <QFontDatabase>
#include <QStringList>

namespace pelmora {

FontWarmer::FontWarmer() {
    // The platform's font database object is made here, on the interface thread; only its filling
    // (guarded by Qt's own lock) runs on the thread.
    (void)QFontDatabase::isPrivateFamily(QString());
    thread_ = std::thread([] { (void)QFontDatabase::families(); });
}

FontWarmer::~FontWarmer() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace pelmora

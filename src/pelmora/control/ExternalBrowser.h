#pragma once

class QUrl;

namespace pelmora {

// Opens web addresses in the system's browser. When none can be opened the user is told, with
// the address, so it can be typed elsewhere.
class ExternalBrowser {
public:
    ExternalBrowser() = delete;

    // True when the address was handed to a browser.
    static bool open(const QUrl& address);
};

} // namespace pelmora

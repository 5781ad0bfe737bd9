#pragma once

#include <QString>

namespace pelmora {

// The information page: a complete HTML document about the maker and the program's sections,
// written to the storage directory as it stands.
class InfoHTML {
public:
    InfoHTML() = delete;

    // The document, with the maker's web address (a build setting) as its closing link.
    static QString text();
    static QString makerUrl();
};

} // namespace pelmora

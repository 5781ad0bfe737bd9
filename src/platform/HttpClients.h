#pragma once

#include "platform/HttpClient.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// Makes HTTP clients from the network module: linked in as a static plugin, or loaded from the
// first of the given folders that holds it. Where no folder does (or it does not load), the client fails
// every request from the event loop, so that callers take their usual failure path.
class HttpClients {
public:
    // The module's file name, without folder.
    static QString moduleFileName();
    static std::unique_ptr<HttpClient> create(const QStringList& moduleFolders);
    // Whether the module has been loaded into this process.
    static bool isModuleLoaded();
};

} // namespace platform

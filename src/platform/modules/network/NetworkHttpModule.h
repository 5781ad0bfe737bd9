#pragma once

#include "platform/private/HttpClientFactory.h"

#include <QObject>

namespace platform {

// The network module's entry, found by the module loader.
class NetworkHttpModule : public QObject, public HttpClientFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_HTTP_CLIENT_FACTORY_IID)
    Q_INTERFACES(platform::HttpClientFactory)
public:
    std::unique_ptr<HttpClient> create() override;
};

} // namespace platform

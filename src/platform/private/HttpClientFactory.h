#pragma once

#include "platform/HttpClient.h"

#include <QtPlugin>
#include <memory>

namespace platform {

// The entry of the module that carries the network library: it is loaded only when a request is
// first made, so that a start which sends nothing never loads that library.
class HttpClientFactory {
public:
    virtual ~HttpClientFactory() = default;
    virtual std::unique_ptr<HttpClient> create() = 0;
};

} // namespace platform

#define PLATFORM_HTTP_CLIENT_FACTORY_IID "platform.HttpClientFactory/1.0"
Q_DECLARE_INTERFACE(platform::HttpClientFactory, PLATFORM_HTTP_CLIENT_FACTORY_IID)

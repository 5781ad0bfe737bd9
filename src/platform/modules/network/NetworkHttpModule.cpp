/*
 * Hands out a new HTTP client, owned by the caller, on each create().
 */
#include "platform/modules/network/NetworkHttpModule.h"

#include "platform/modules/network/NetworkHttpClient.h"

namespace platform {

std::unique_ptr<HttpClient> NetworkHttpModule::create() {
    return std::make_unique<NetworkHttpClient>();
}

} // namespace platform

#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>

namespace platform {

// HTTP over Qt's network library, with the limits of each request: a silence timeout, an overall
// deadline, a cap on the answer's body (read and dropped as it comes) and same-origin redirects.
class NetworkHttpClient : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    std::unique_ptr<HttpRequest> get(const QUrl& url, const HttpLimits& limits, Done done) override;

private:
    QNetworkAccessManager network_;
};

} // namespace platform

#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>

namespace platform {

// HTTP over Qt's network library, with a transfer timeout per request.
class NetworkHttpClient : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    std::unique_ptr<HttpRequest> get(const QUrl& url, int timeoutMs, Done done) override;

private:
    QNetworkAccessManager network_;
};

} // namespace platform

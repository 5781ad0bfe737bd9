#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {

// What a finished request says: the HTTP status (0 when no answer came), whether the transfer went
// through, and otherwise the kind of failure in the network library's own words.
struct HttpOutcome {
    int status = 0;
    bool transferred = false;
    QByteArray failure;

    bool succeeded() const { return transferred && status >= 200 && status < 300; }
};

// A request under way. Destroying it stops the request; its call-back is then never called.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

// HTTP GET requests, answered on the thread that asked, from its event loop.
class HttpClient {
public:
    using Done = std::function<void(const HttpOutcome&)>;

    virtual ~HttpClient() = default;
    // `done` is called once, unless the request is destroyed first; it may destroy the request.
    virtual std::unique_ptr<HttpRequest> get(const QUrl& url, int timeoutMs, Done done) = 0;
};

} // namespace platform

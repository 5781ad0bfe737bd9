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

// Bounds of one request. The answer's body is counted as it arrives and dropped, never kept.
struct HttpLimits {
    // The request fails after this long without any data.
    int silenceMs = 30000;
    // ... and after this long in all, however steadily data comes.
    int deadlineMs = 60000;
    // ... and once the answer's body grows beyond this.
    qint64 maxBodyBytes = 64 * 1024;
};

// A request under way. Destroying it stops the request; its call-back is then never called.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

// HTTP GET requests, answered on the thread that asked, from its event loop. A redirect is followed
// only to the same scheme, host and port; one elsewhere fails the request.
class HttpClient {
public:
    using Done = std::function<void(const HttpOutcome&)>;

    virtual ~HttpClient() = default;
    // `done` is called once, unless the request is destroyed first; it may destroy the request.
    virtual std::unique_ptr<HttpRequest> get(const QUrl& url, const HttpLimits& limits, Done done) = 0;
};

} // namespace platform

#include "platform/modules/network/NetworkHttpClient.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// Redirects are few on a sound service; a longer chain is a loop.
constexpr int maxRedirects = 5;

class NetworkHttpRequest : public HttpRequest {
public:
    NetworkHttpRequest(QNetworkReply* reply, const HttpLimits& limits, HttpClient::Done done)
        : reply_(reply), done_(std::move(done)), maxBodyBytes_(limits.maxBodyBytes) {
        // The library buffers no more than the cap: what arrives is read and dropped at once.
        reply->setReadBufferSize(limits.maxBodyBytes + 1);
        connections_ << QObject::connect(reply, &QNetworkReply::finished, reply, [this] { onFinished(); });
        connections_ << QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
            const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBodyBytes_)
                stop(QByteArrayLiteral("AnswerTooLarge"));
        });
        connections_ << QObject::connect(reply, &QIODevice::readyRead, reply, [this] { drain(); });
        deadline_.setSingleShot(true);
        connections_ << QObject::connect(&deadline_, &QTimer::timeout, reply,
                                         [this] { stop(QByteArrayLiteral("DeadlineExceeded")); });
        deadline_.start(limits.deadlineMs);
    }

    ~NetworkHttpRequest() override {
        QNetworkReply* reply = reply_;
        if (!reply)
            return;
        // Disconnected first: the abort's own finished signal must not be reported. Only this
        // request's own connections: the network library keeps its own ones to the reply.
        for (const QMetaObject::Connection& c : std::as_const(connections_))
            QObject::disconnect(c);
        reply->abort();
        reply->deleteLater();
    }

private:
    // The body is counted and dropped: its content is never read, so it never piles up in memory.
    void drain() {
        while (failure_.isEmpty() && reply_->bytesAvailable() > 0) {
            received_ += reply_->skip(reply_->bytesAvailable());
            if (received_ > maxBodyBytes_) {
                stop(QByteArrayLiteral("AnswerTooLarge"));
                return;
            }
        }
    }

    // Ends the request as failed for the given reason; the abort's finished signal reports it. The
    // abort waits for the event loop, so that no signal of the reply or the timer is still running
    // when the report (which may destroy this request) comes.
    void stop(const QByteArray& reason) {
        if (!failure_.isEmpty())
            return;
        failure_ = reason;
        deadline_.stop();
        QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    void onFinished() {
        if (reported_)
            return;
        reported_ = true;
        deadline_.stop();
        QNetworkReply* reply = reply_;
        if (failure_.isEmpty())
            drain();
        HttpOutcome outcome;
        outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        outcome.transferred = failure_.isEmpty() && reply->error() == QNetworkReply::NoError;
        if (!failure_.isEmpty()) {
            outcome.failure = failure_;
        } else if (!outcome.transferred) {
            const char* kind = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
            outcome.failure = kind ? QByteArray(kind) : QByteArrayLiteral("UnknownError");
        }
        // A copy: the call may destroy the request, and this object with it.
        const HttpClient::Done call = done_;
        call(outcome);
    }

    QPointer<QNetworkReply> reply_;
    HttpClient::Done done_;
    QList<QMetaObject::Connection> connections_;
    QTimer deadline_;
    qint64 maxBodyBytes_;
    qint64 received_ = 0;
    QByteArray failure_;
    bool reported_ = false;
};

} // namespace

NetworkHttpClient::NetworkHttpClient() = default;
NetworkHttpClient::~NetworkHttpClient() = default;

std::unique_ptr<HttpRequest> NetworkHttpClient::get(const QUrl& url, const HttpLimits& limits, Done done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(limits.silenceMs);
    // Another host or scheme (an https address sent on to http, say) is not the service: the library
    // ends such a redirect with an error instead of following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    return std::make_unique<NetworkHttpRequest>(network_.get(request), limits, std::move(done));
}

} // namespace platform

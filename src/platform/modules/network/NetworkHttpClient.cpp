#include "platform/modules/network/NetworkHttpClient.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform {

namespace {

class NetworkHttpRequest : public HttpRequest {
public:
    NetworkHttpRequest(QNetworkReply* reply, HttpClient::Done done) : reply_(reply) {
        answer_ = QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
            HttpOutcome outcome;
            outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            outcome.transferred = reply->error() == QNetworkReply::NoError;
            if (!outcome.transferred) {
                const char* kind =
                    QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
                outcome.failure = kind ? QByteArray(kind) : QByteArrayLiteral("UnknownError");
            }
            // A copy: the call may destroy the request, which disconnects this very slot.
            const HttpClient::Done call = done;
            call(outcome);
        });
    }

    ~NetworkHttpRequest() override {
        QNetworkReply* reply = reply_;
        if (!reply)
            return;
        // Disconnected first: the abort's own finished signal must not be reported. Only this
        // request's own connection: the network library keeps its own ones to the reply.
        QObject::disconnect(answer_);
        reply->abort();
        reply->deleteLater();
    }

private:
    QPointer<QNetworkReply> reply_;
    QMetaObject::Connection answer_;
};

} // namespace

NetworkHttpClient::NetworkHttpClient() = default;
NetworkHttpClient::~NetworkHttpClient() = default;

std::unique_ptr<HttpRequest> NetworkHttpClient::get(const QUrl& url, int timeoutMs, Done done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    return std::make_unique<NetworkHttpRequest>(network_.get(request), std::move(done));
}

} // namespace platform

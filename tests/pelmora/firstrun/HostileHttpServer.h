#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <vector>

namespace pelmora::test {

// An HTTP server on the loopback interface that answers as a service should not: a body of a
// gigabyte (with or without its length announced), a body dripped one byte at a time, or a redirect
// elsewhere. It sends only as fast as the client reads, and counts what it sent.
class HostileHttpServer : public QObject {
public:
    enum class Answer { HugeAnnounced, HugeUnannounced, Drip, Redirect };
    static constexpr qint64 hugeBytes = qint64(1) << 30;
    static constexpr qint64 dripBytes = 10000;

    explicit HostileHttpServer(Answer answer) : answer_(answer) {
        connect(&server_, &QTcpServer::newConnection, this, &HostileHttpServer::onConnection);
        server_.listen(QHostAddress::LocalHost);
    }

    // Where the redirect sends the client.
    void setLocation(const QByteArray& location) { location_ = location; }
    quint16 port() const { return server_.serverPort(); }
    QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    int requests() const { return requests_; }
    // Body bytes handed to the network so far, over all connections.
    qint64 bodySent() const { return bodySent_; }
    bool clientGone() const { return gone_; }

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray request;
        bool answering = false;
        QTimer drip;
    };

    void onConnection() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            auto c = std::make_shared<Connection>();
            c->socket = socket;
            connections_.push_back(c);
            connect(socket, &QTcpSocket::readyRead, this, [this, c] { onData(*c); });
            connect(socket, &QTcpSocket::bytesWritten, this, [this, c] { sendMore(*c); });
            connect(socket, &QTcpSocket::disconnected, this, [this, c] {
                gone_ = true;
                c->drip.stop();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void onData(Connection& c) {
        c.request += c.socket->readAll();
        if (c.answering || !c.request.contains("\r\n\r\n"))
            return;
        c.answering = true;
        ++requests_;
        switch (answer_) {
        case Answer::HugeAnnounced:
            c.socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(hugeBytes) +
                            "\r\n\r\n");
            break;
        case Answer::HugeUnannounced:
            c.socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            break;
        case Answer::Drip:
            c.socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(dripBytes) +
                            "\r\n\r\n");
            connect(&c.drip, &QTimer::timeout, this, [this, &c] {
                if (c.socket && c.socket->write("x", 1) == 1)
                    ++bodySent_;
            });
            c.drip.start(20);
            return;
        case Answer::Redirect:
            c.socket->write("HTTP/1.1 302 Found\r\nLocation: " + location_ +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            c.socket->disconnectFromHost();
            return;
        }
        sendMore(c);
    }

    // One chunk at a time, each once the previous has left: the server holds little, and sends
    // no faster than the client takes.
    void sendMore(Connection& c) {
        if (!c.socket || (answer_ != Answer::HugeAnnounced && answer_ != Answer::HugeUnannounced) ||
            c.socket->bytesToWrite() > 0 || sentTo_ >= hugeBytes)
            return;
        static const QByteArray chunk(64 * 1024, 'x');
        c.socket->write(chunk);
        bodySent_ += chunk.size();
        sentTo_ += chunk.size();
    }

    QTcpServer server_;
    std::vector<std::shared_ptr<Connection>> connections_;
    Answer answer_;
    QByteArray location_;
    int requests_ = 0;
    qint64 bodySent_ = 0;
    qint64 sentTo_ = 0;
    bool gone_ = false;
};

} // namespace pelmora::test

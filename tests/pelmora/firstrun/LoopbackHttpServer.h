#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <map>
#include <utility>
#include <vector>

namespace pelmora::test {

// A one-answer-fits-all HTTP server on the loopback interface: it records each request's target
// (path and query exactly as sent) and answers with the chosen status, never answers, or holds
// the answers back until told to send them.
class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer() {
        connect(&server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::onConnection);
        server_.listen(QHostAddress::LocalHost);
    }

    QString baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void setStatus(int status) { status_ = status; }
    void setSilent(bool silent) { silent_ = silent; }
    void setHeld(bool held) { held_ = held; }
    // Sends the held answers, to whichever client is still connected.
    void releaseHeld() {
        for (const QPointer<QTcpSocket>& socket : std::exchange(heldSockets_, {}))
            if (socket)
                answer(socket);
    }
    int connections() const { return connections_; }
    // Connections whose client has not yet closed them.
    int openConnections() const { return open_; }
    const std::vector<QByteArray>& targets() const { return targets_; }

private:
    void onConnection() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            ++open_;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void onData(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        targets_.push_back(requestLine.size() >= 2 ? requestLine[1] : QByteArray());
        if (silent_)
            return;
        if (held_) {
            heldSockets_.push_back(socket);
            return;
        }
        answer(socket);
    }
    void answer(QTcpSocket* socket) {
        const QByteArray body = "ok";
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    std::vector<QByteArray> targets_;
    int status_ = 200;
    std::vector<QPointer<QTcpSocket>> heldSockets_;
    bool silent_ = false;
    bool held_ = false;
    int connections_ = 0;
    int open_ = 0;
};

} // namespace pelmora::test

/*
 * Opens the room connection over a QWebSocket and turns the socket's signals into arrivals in the
 * base class's inbox, where they wait to be polled. Connect makes a new socket each time and takes
 * the address the server named in OpenAt, or else the one that Server gives.
 */
#include "platform/rooms/online/web_socket_transport.h"

#include <QWebSocket>

#include "platform/devices/web_sockets.h"
#include "platform/rooms/online/room_server_settings.h"

namespace zidu {
namespace {

// Well above the largest room that a server's default limits allow.
constexpr quint64 kMaxMessageBytes = 1 << 20;

}  // namespace

QUrl WebSocketTransport::Server() const {
    // Looked up at each call, so changed settings count from the next Connect, and Address changes
    // with them at once.
    Engine* engine = Engine::TryCurrent();
    const RoomServerSettings* settings =
        engine ? RoomServerSettings::TryInstance(*engine) : nullptr;
    return settings ? settings->Redirection().value_or(server_) : server_;
}

std::string WebSocketTransport::Address() const {
    return Server().toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash).toStdString();
}

void WebSocketTransport::Connect() {
    const QUrl address = movedTo() ? QUrl(QString::fromStdString(*movedTo())) : Server();
    socket_ = NewWebSocket(sockets_, kMaxMessageBytes, address);
    // An arrival is queued for an error and for a disconnect, so one broken connection can leave
    // two Lost entries.
    const auto lost = [this] { Arrive(Arrival::Kind::Lost, socket_->errorString().toStdString()); };
    QObject::connect(socket_, &QWebSocket::connected, &sockets_,
                     [this] { Arrive(Arrival::Kind::Opened); });
    QObject::connect(
        socket_, &QWebSocket::textMessageReceived, &sockets_,
        [this](const QString& text) { Arrive(Arrival::Kind::Message, text.toStdString()); });
    QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     &sockets_, lost);
    QObject::connect(socket_, &QWebSocket::disconnected, &sockets_, lost);
    socket_->open(address);
}

void WebSocketTransport::Send(const std::string& message) {
    socket_->sendTextMessage(QString::fromStdString(message));
    socket_->flush();
}

// Open closes first, so this also runs before there is any socket.
void WebSocketTransport::Disconnect() { LetGo(std::exchange(socket_, nullptr), sockets_); }

}  // namespace zidu

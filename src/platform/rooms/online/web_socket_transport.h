#pragma once

#include <QObject>
#include <QUrl>

#include "platform/rooms/online/room_transport.h"

class QWebSocket;

namespace zidu {

// A wss server must show a certificate for its name that the system trusts.
class WebSocketTransport final : public RoomTransport {
public:
    explicit WebSocketTransport(QUrl server) : server_(std::move(server)) {}
    ~WebSocketTransport() override { Close(); }

    std::string Address() const override;
    Seconds Now() const override { return std::chrono::steady_clock::now() - made_; }
    void Send(const std::string& message) override;

private:
    // The one it was made with, unless the room server settings moved it.
    QUrl Server() const;
    void Connect() override;
    void Disconnect() override;

    const QUrl server_;
    const std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    QObject sockets_;  // their parent, for those not yet deleted when the event loop ends
    QWebSocket* socket_ = nullptr;
};

}  // namespace zidu

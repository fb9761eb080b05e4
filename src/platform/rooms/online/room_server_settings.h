#pragma once

#include <QUrl>
#include <optional>
#include <string>

#include "platform/engine/singleton.h"

namespace zidu {

enum class RoomProtocol { Tcp, Udp, WebSocket, SecureWebSocket };

// Where the next room connection goes. While `useNameServer` holds, the game keeps the server it
// was started with; otherwise `server` and `port` replace it. Nothing here is stored.
class RoomServerSettings : public Singleton<RoomServerSettings> {
public:
    std::string appId;
    std::string server;
    bool useNameServer = true;
    int port = 0;
    RoomProtocol protocol = RoomProtocol::SecureWebSocket;

    // None while the started server holds, and for the protocols that no WebSocket can speak.
    std::optional<QUrl> Redirection() const {
        if (useNameServer || server.empty() ||
            (protocol != RoomProtocol::WebSocket && protocol != RoomProtocol::SecureWebSocket)) {
            return std::nullopt;
        }
        QUrl url;
        url.setScheme(protocol == RoomProtocol::WebSocket ? "ws" : "wss");
        url.setHost(QString::fromStdString(server));
        if (port > 0) {
            url.setPort(port);
        }
        return url.isValid() ? std::optional(url) : std::nullopt;
    }
};

}  // namespace zidu

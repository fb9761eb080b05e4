#include "platform/devices/web_sockets.h"

#include <QWebSocket>

namespace zidu {

QWebSocket* NewWebSocket(QObject& parent, quint64 maxMessageBytes) {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &parent);
    socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
    return socket;
}

void LetGo(QWebSocket* socket, const QObject& listener) {
    if (socket == nullptr) {
        return;
    }
    socket->disconnect(&listener);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->close();
    }
    socket->deleteLater();
}

}  // namespace zidu

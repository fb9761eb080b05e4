/*
 * Creates and disposes of web sockets, and puts off Qt's loading of TLS until a wss address needs
 * it. While the plugin folders are held here, Qt's own list is empty; AllowTls gives them back.
 */
#include "platform/devices/web_sockets.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWebSocket>
#include <optional>

namespace zidu {
namespace {

// Qt's plugin folders while it is kept from looking there.
std::optional<QStringList>& HeldPluginFolders() {
    static std::optional<QStringList> folders;
    return folders;
}

}  // namespace

QWebSocket* NewWebSocket(QObject& parent, quint64 maxMessageBytes, const QUrl& address) {
    if (address.scheme() == "wss") {
        // The folders must be back before the constructor below makes Qt look for TLS.
        AllowTls();
    }
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &parent);
    socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    // A message may span several frames, so the frame limit alone would not bound it.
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
    // Deletion waits for the event loop, so this can be called from a slot of the socket itself.
    socket->deleteLater();
}

void LoadTlsWhenFirstAsked() {
    // A second call would otherwise hold the emptied list and lose the real folders.
    if (!HeldPluginFolders()) {
        HeldPluginFolders() = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        // Each socket would warn that it found no TLS, which none of them needs.
        QLoggingCategory::setFilterRules("qt.network.ssl.warning=false");
    }
}

void AllowTls() {
    // Only the first call after a hold restores anything; others leave the paths and logging rules
    // alone.
    if (auto folders = std::exchange(HeldPluginFolders(), std::nullopt)) {
        QLoggingCategory::setFilterRules({});
        QCoreApplication::setLibraryPaths(*folders);
    }
}

}  // namespace zidu

#include "platform/devices/web_sockets.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QSslSocket>
#include <QUrl>
#include <QWebSocket>

namespace zidu {
namespace {

// Linux lists each mapped file here by its path, and Qt keeps its TLS plugins in a folder named
// tls.
bool TlsIsLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/tls/");
}

TEST(WebSocketsTest, ASocketInTheClearLoadsNoTlsUntilOneForWssIsMade) {
    if (TlsIsLoaded()) {
        GTEST_SKIP() << "another test of this process has loaded TLS";
    }
    LoadTlsWhenFirstAsked();
    QObject owner;
    NewWebSocket(owner, 1024, QUrl("ws://127.0.0.1:1"));
    NewWebSocket(owner, 1024, QUrl("ws://127.0.0.1:1"));
    EXPECT_FALSE(TlsIsLoaded());

    NewWebSocket(owner, 1024, QUrl("wss://127.0.0.1:1"));
    EXPECT_TRUE(TlsIsLoaded());
    EXPECT_TRUE(QSslSocket::supportsSsl());
}

}  // namespace
}  // namespace zidu

/*
 * Runs an admitted client's connection straight over its accepted socket, without TLS.
 */
#include "server/net/web_connection_http.h"
#include "server/net/web_connection_messages.h"

namespace zidu::server {

void StartPlainConnection(Hub& hub, const asio::ip::address& address, Socket socket) {
    // The pointer made here ends with this statement, so it keeps nothing alive afterwards.
    std::make_shared<WebConnection<Socket>>(hub, address, std::move(socket))->Start();
}

}  // namespace zidu::server

/*
 * Makes a connection over TLS and starts it; from then on its pending operations alone keep it
 * alive, as no pointer stays here.
 */
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "server/net/web_connection_http.h"
#include "server/net/web_connection_messages.h"

namespace zidu::server {

void StartTlsConnection(Hub& hub, const asio::ip::address& address, Socket socket,
                        asio::ssl::context& tls) {
    std::make_shared<WebConnection<asio::ssl::stream<Socket>>>(hub, address, std::move(socket), tls)
        ->Start();
}

}  // namespace zidu::server

#include "server/net/connection.h"

#include <fmt/core.h>

#include "server/net/server_log.h"

namespace zidu::server {

bool Hub::HasPlaceFor(const asio::ip::address& address) const {
    const auto from = connectionsFrom.find(address);
    return std::ssize(connections) < limits.connections &&
           (from == connectionsFrom.end() || from->second < limits.connectionsPerAddress);
}

Connection::Connection(Hub& hub, asio::ip::address address)
    : hub_(hub), address_(std::move(address)) {
    hub_.connections.insert(this);
    ++hub_.connectionsFrom[address_];
}

Connection::~Connection() {
    hub_.connections.erase(this);
    if (--hub_.connectionsFrom[address_] == 0) {
        hub_.connectionsFrom.erase(address_);
    }
}

void Connection::LogClosing(std::string_view reason) const {
    Log(fmt::format("closing {}: {}", address_.to_string(), reason));
}

}  // namespace zidu::server

/*
 * Counts the open connections by address and decides, as each is constructed, whether it is served
 * or overflows. The destructor takes it out of the same census, so a connection keeps that
 * standing even when places come free.
 */
#include "server/net/connection.h"

#include <fmt/core.h>

#include "server/net/server_log.h"

namespace zidu::server {

bool Census::HasPlaceFor(const asio::ip::address& address, int most, int mostFromOne) const {
    const auto found = from.find(address);
    return total < most && (found == from.end() || found->second < mostFromOne);
}

bool Hub::Serves(const asio::ip::address& address) const {
    return served.HasPlaceFor(address, limits.connections, limits.connectionsPerAddress);
}

bool Hub::HasPlaceFor(const asio::ip::address& address) const {
    return Serves(address) ||
           overflowing.HasPlaceFor(address, limits.overflowConnections, limits.overflowPerAddress);
}

// `address_` is initialized before `census_`, which reads it, since the parameter has been moved
// from by then.
Connection::Connection(Hub& hub, asio::ip::address address)
    : hub_(hub),
      address_(std::move(address)),
      census_(hub.Serves(address_) ? &hub.served : &hub.overflowing) {
    hub_.connections.insert(this);
    ++census_->total;
    ++census_->from[address_];
}

Connection::~Connection() {
    hub_.connections.erase(this);
    --census_->total;
    // Dropping an address at zero keeps the map from growing with every address ever seen.
    if (--census_->from[address_] == 0) {
        census_->from.erase(address_);
    }
}

void Connection::LogClosing(std::string_view reason) const {
    Log(fmt::format("closing {}: {}", address_.to_string(), reason));
}

}  // namespace zidu::server

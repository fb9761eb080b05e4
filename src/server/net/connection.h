#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <map>
#include <unordered_set>

#include "server/rooms/room_service.h"

namespace zidu::server {

namespace asio = boost::asio;

// Naming the executor spares each operation a type-erased one.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;

class Connection;

// What the connections share. It outlives them.
struct Hub {
    Time Now() const { return std::chrono::steady_clock::now() - started; }
    bool HasPlaceFor(const asio::ip::address& address) const;

    const Limits limits;
    RoomService service{limits, SecureBits};
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::unordered_set<Connection*> connections;
    std::map<asio::ip::address, int> connectionsFrom;
};

// An accepted socket, counted in the hub. Its pending operations keep it alive.
class Connection : public Link {
public:
    Connection(Hub& hub, asio::ip::address address);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection();

    // Cuts it off unless it is saying goodbye.
    virtual void Stop() = 0;

protected:
    void LogClosing(std::string_view reason) const;

    Hub& hub_;

private:
    const asio::ip::address address_;
};

// Each has a file to itself, because Beast is slow to compile.
void StartPlainConnection(Hub& hub, const asio::ip::address& address, Socket socket);
void StartTlsConnection(Hub& hub, const asio::ip::address& address, Socket socket,
                        asio::ssl::context& tls);

}  // namespace zidu::server

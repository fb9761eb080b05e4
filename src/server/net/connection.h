#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <map>
#include <unordered_set>

#include "server/backend/backend_service.h"
#include "server/cluster/cluster.h"
#include "server/rooms/room_service.h"

namespace zidu::server {

namespace asio = boost::asio;

// Naming the executor spares each operation a type-erased one.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;

class Connection;

// Where an open WebSocket's messages go: the rooms, or a player's backend socket.
class SocketService {
public:
    virtual void Receive(Link& link, std::string_view message, Time now) = 0;
    // A ping or a pong, which Beast answers unseen but which counts towards a flood.
    virtual void Ping(Link& link, Time now) = 0;
    virtual void Lose(Link& link, Time now) = 0;

protected:
    ~SocketService() = default;
};

class RoomSockets final : public SocketService {
public:
    explicit RoomSockets(RoomService& rooms) : rooms_(rooms) {}
    void Receive(Link& link, std::string_view message, Time now) override {
        rooms_.Receive(link, message, now);
    }
    void Ping(Link& link, Time now) override { rooms_.Heard(link, now); }
    void Lose(Link& link, Time now) override { rooms_.Lose(link, now); }

private:
    RoomService& rooms_;
};

class BackendSockets final : public SocketService {
public:
    explicit BackendSockets(Realtime& realtime) : realtime_(realtime) {}
    void Receive(Link& link, std::string_view message, Time now) override {
        realtime_.Receive(link, message, now);
    }
    void Ping(Link& link, Time now) override { realtime_.Ping(link, now); }
    void Lose(Link& link, Time) override { realtime_.Lose(link); }

private:
    Realtime& realtime_;
};

// Open connections, by address.
struct Census {
    bool HasPlaceFor(const asio::ip::address& address, int most, int mostFromOne) const;

    int total = 0;
    std::map<asio::ip::address, int> from;
};

// What the connections share. It outlives them.
struct Hub {
    Hub(const Limits& limits, std::unique_ptr<BackendService> backend)
        : limits(limits), backend(std::move(backend)) {}

    Time Now() const { return std::chrono::steady_clock::now() - started; }
    // Whether a connection from there is read at all, and whether it is served.
    bool HasPlaceFor(const asio::ip::address& address) const;
    bool Serves(const asio::ip::address& address) const;

    const Limits limits;
    RoomService service{limits, SecureBits};
    RoomSockets roomSockets{service};
    const std::unique_ptr<BackendService> backend;
    BackendSockets backendSockets{backend->realtime()};
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // With PostgreSQL: this process among the others on its database.
    std::unique_ptr<Cluster> cluster;
    std::unordered_set<Connection*> connections;  // the overflowing ones too
    Census served;
    Census overflowing;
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
    const asio::ip::address& address() const { return address_; }
    // Over the limits: it only has its request answered, /health as usual and the rest with 503.
    bool overflows() const { return census_ == &hub_.overflowing; }

    void LogClosing(std::string_view reason) const;

    Hub& hub_;

private:
    const asio::ip::address address_;
    Census* const census_;
};

// Each has a file to itself, because Beast is slow to compile.
void StartPlainConnection(Hub& hub, const asio::ip::address& address, Socket socket);
void StartTlsConnection(Hub& hub, const asio::ip::address& address, Socket socket,
                        asio::ssl::context& tls);

}  // namespace zidu::server

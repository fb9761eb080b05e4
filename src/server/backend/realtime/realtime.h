#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/backend/backend_limits.h"
#include "server/backend/call.h"
#include "server/net/allowance.h"
#include "server/net/link.h"

namespace zidu::server {

// Where pushes go: the sockets of users, on whichever process holds them. One process delivers
// them itself; several share them through the database.
class Fanout {
public:
    virtual ~Fanout() = default;
    // Network thread only. Each user's sockets get `message` in the order of the calls.
    virtual void ToUsers(const std::vector<std::string>& userIds, const std::string& message) = 0;
};

// The signed-in players' sockets: presence, and the pushes of the backend. Messages are JSON
// objects {"cid": text, kind: body}; an answer carries the same "cid". Network thread only, but
// for `IsOnline`.
class Realtime final : public Fanout {
public:
    // Answers one kind of message. `reply` takes the answer's body, or throws ApiError.
    using Handler = std::function<void(const std::string& userId, const Json& body,
                                       std::function<void(Json)> reply)>;

    explicit Realtime(const BackendLimits& limits) : limits_(limits) {}

    void On(std::string kind, Handler handler) { handlers_[std::move(kind)] = std::move(handler); }

    // The link must live until it is told to close or is reported lost.
    void Open(Link& link, const std::string& userId, Time now);
    void Receive(Link& link, std::string_view message, Time now);
    // Pings count towards a flood as messages do.
    void Ping(Link& link, Time now);
    void Lose(Link& link);
    void CloseAll(std::string_view reason);

    void ToUsers(const std::vector<std::string>& userIds, const std::string& message) override;
    // Sends a live notification, which is not kept.
    void Notify(const std::string& userId, int code, const std::string& subject,
                const Json& content, std::int64_t nowMs);

    bool IsOnline(const std::string& userId) const;
    size_t SocketCount() const { return sockets_.size(); }

private:
    struct Socket {
        Link* link;
        std::string userId;
        std::uint64_t serial;  // tells a socket from a later one at the same address
        Allowance allowance;
    };

    // False when the socket is gone or has been dropped for flooding.
    bool Admit(Link& link, Time now);
    void Answer(Socket& socket, const std::string& cid, const Json& body);
    void Drop(Link& link, std::string_view reason);

    const BackendLimits limits_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::uint64_t lastSerial_ = 0;
    std::unordered_map<Link*, Socket> sockets_;
    std::unordered_multimap<std::string, Link*> byUser_;
    mutable std::mutex onlineMutex_;
    std::unordered_map<std::string, int> online_;  // sockets a user holds
};

}  // namespace zidu::server

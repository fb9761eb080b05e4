#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/backend/backend_limits.h"
#include "server/backend/call.h"
#include "server/net/allowance.h"
#include "server/net/link.h"
#include "server/store/store.h"

namespace zidu::server {

// Where the pushes of a call go: the sockets of users, or of a channel's listeners, on whichever
// process holds them. Each is given in the transaction of the call that makes it, and goes out once
// that has committed; each socket gets them in the order in which they committed.
class Fanout {
public:
    virtual ~Fanout() = default;
    virtual void ToUsers(Transaction& transaction, Call& call,
                         const std::vector<std::string>& userIds, const std::string& message) = 0;
    virtual void ToChannel(Transaction& transaction, Call& call, const std::string& channelId,
                           const std::string& message) = 0;
    // The user's sockets stop hearing the channel: they left the group, or were removed. The
    // eviction has its place among the pushes, so that a join that read an earlier position
    // cannot start to listen after it.
    virtual void Evict(Transaction& transaction, Call& call, const std::string& userId,
                       const std::string& channelId) = 0;
    // Where the pushes and evictions stand now: a socket that starts to listen hears only the
    // channel's pushes after it, and none once it is evicted after it. Read it before the right
    // to listen, in the same transaction.
    virtual std::int64_t Position(Transaction& transaction) = 0;
    // Those of the users who hold a socket, on whichever process.
    virtual std::unordered_set<std::string> Online(Transaction& transaction,
                                                   const std::vector<std::string>& userIds) = 0;

    // A live notification, which is not kept; `content` is JSON text.
    void Notify(Transaction& transaction, Call& call, const std::string& userId, int code,
                const std::string& subject, const std::string& content);
};

// The signed-in players' sockets: presence, channels, and the pushes of the backend. Messages are
// JSON objects {"cid": text, kind: body}; an answer carries the same "cid" and the same kind, or
// "error". Network thread only, but for `IsOnline`.
class Realtime final : public Fanout {
public:
    // Answers one kind of message, now or later, but on the network thread.
    using Reply = std::function<void(const HttpResponse& answer)>;
    using Handler = std::function<void(SocketRef socket, const std::string& userId,
                                       std::string body, Reply reply)>;

    explicit Realtime(const BackendLimits& limits) : limits_(limits) {}

    void On(std::string kind, Handler handler) { handlers_[std::move(kind)] = std::move(handler); }

    // The link must live until it is told to close or is reported lost.
    void Open(Link& link, const std::string& userId, Time now);
    void Receive(Link& link, std::string_view message, Time now);
    // Pings count towards a flood as messages do.
    void Ping(Link& link, Time now);
    void Lose(Link& link);
    void CloseAll(std::string_view reason);
    // Pings the sockets silent for half their limit, and closes those silent for all of it.
    void Tick(Time now);

    // False when the socket has gone since, or its user was evicted from the channel after
    // `position`. It hears the pushes after `position`, those delivered here before it started to
    // listen among them, up to such an eviction.
    bool Listen(SocketRef socket, const std::string& channelId, std::int64_t position = 0);
    void Unlisten(SocketRef socket, const std::string& channelId);

    // Delivery now, on the network thread.
    void ToUsers(const std::vector<std::string>& userIds, const std::string& message);
    // To the listeners that started before `position`. A push with a position is kept a while
    // for those that start to listen after it.
    void ToChannel(const std::string& channelId, const std::string& message,
                   std::int64_t position = std::numeric_limits<std::int64_t>::max());
    // Of the user's sockets, those that listen from before `position`; a later eviction of the
    // channel is kept a while, for the joins that read a position before it.
    void Evict(const std::string& userId, const std::string& channelId,
               std::int64_t position = std::numeric_limits<std::int64_t>::max());

    // As the fanout of one process: delivery once the call has committed.
    void ToUsers(Transaction& transaction, Call& call, const std::vector<std::string>& userIds,
                 const std::string& message) override;
    void ToChannel(Transaction& transaction, Call& call, const std::string& channelId,
                   const std::string& message) override;
    void Evict(Transaction& transaction, Call& call, const std::string& userId,
               const std::string& channelId) override;
    // The evictions, in the order of the transactions that make them: on the one database of a
    // single process, the transactions that write take turns.
    std::int64_t Position(Transaction&) override { return evictions_; }
    std::unordered_set<std::string> Online(Transaction& transaction,
                                           const std::vector<std::string>& userIds) override;

    bool IsOnline(const std::string& userId) const;
    // The users who hold a socket here, in no order.
    std::vector<std::string> OnlineUsers() const;
    // Told, on the network thread, when a user's first socket opens or last one goes.
    std::function<void(const std::string& userId)> onPresence;

private:
    // A channel's push, or the eviction of a user from it, as it was delivered.
    struct Delivered {
        std::chrono::steady_clock::time_point at;
        std::int64_t position;
        std::string channelId;
        std::string message;
        std::string evictedUserId;  // "" for a push
    };

    struct Socket {
        Link* link;
        std::string userId;
        std::uint64_t serial;  // tells a socket from a later one at the same address
        Allowance allowance;
        std::set<std::string, std::less<>> channels;
        Time lastHeard;
        bool pinged = false;  // since it was last heard
        std::list<Link*>::iterator bySilence;
    };

    void Keep(Delivered delivered);
    // False when the socket is gone or has been dropped for flooding.
    bool Admit(Link& link, Time now);
    Link& Oldest(const std::string& userId);
    // The most silent socket of a player who holds more than one, if any.
    Link* MostSilentExtra();
    Socket* Find(SocketRef socket);
    void Answer(Socket& socket, const std::string& cid, const std::string& kind,
                const HttpResponse& answer);
    void Drop(Link& link, std::string_view reason);

    const BackendLimits limits_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::uint64_t lastSerial_ = 0;
    std::unordered_map<const Link*, Socket> sockets_;
    // Each keyed by a view of its socket's own user id: a socket leaves here before it leaves
    // `sockets_`.
    std::unordered_multimap<std::string_view, Link*> byUser_;
    // The most silent first: each socket moves to the back when it is heard.
    std::list<Link*> bySilence_;
    // By channel: each listener, with the position after which it hears.
    std::unordered_map<std::string, std::unordered_map<const Link*, std::int64_t>> listeners_;
    // The pushes with a position, oldest first: a join reads its position in its transaction, and
    // its socket starts to listen only once that has committed, after the pushes that committed
    // between may have been delivered.
    std::deque<Delivered> delivered_;
    size_t deliveredBytes_ = 0;                // of their messages
    std::atomic<std::int64_t> evictions_ = 0;  // made by the transactions of this process
    mutable std::mutex onlineMutex_;
    std::unordered_map<std::string, int> online_;  // sockets a user holds
};

}  // namespace zidu::server

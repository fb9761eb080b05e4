/*
 * Holds the open sockets of one process and passes messages both ways between them and the
 * backend. `Open` files a socket by link, by user and by silence, and `Lose` takes it out again,
 * so a change to one needs its counterpart in the other. A message passes `Admit`, then goes to
 * the handler of its kind, whose answer may come after the socket has gone. Pushes go out by user
 * or by channel, and positions decide which listeners hear them. The indexes belong to the network
 * thread, while `online_` has a mutex and `evictions_` is atomic for use from other threads.
 */
#include "server/backend/realtime/realtime.h"

#include <algorithm>
#include <memory>

#include "protocol/backend/json.h"
#include "protocol/backend/notifications.h"
#include "protocol/backend/refusals.h"
#include "server/backend/accounts/tokens.h"
#include "server/net/network_thread.h"

namespace zidu::server {
namespace {

// Far longer than a join's answer takes from its commit to the network thread, even on a busy
// machine; and at most so many bytes, whatever the rate of pushes.
constexpr std::chrono::seconds kDeliveredKept{10};
constexpr size_t kMaxDeliveredBytes = 16 * 1024 * 1024;

}  // namespace

void Realtime::Open(Link& link, const std::string& userId, Time now) {
    ExpectNetworkThread();
    const int held = static_cast<int>(byUser_.count(userId));
    // With places for two sockets, held by A and B, a third player C is refused, as neither has
    // one to spare; but if A connects again, A's older socket makes room.
    const bool full = static_cast<int>(sockets_.size()) >= limits_.sockets;
    // A player's oldest socket gives way, as when a phone reconnects before the server noticed.
    if (held >= limits_.socketsPerUser || (held > 0 && full)) {
        Drop(Oldest(userId), "signed in elsewhere");
    } else if (Link* extra = full ? MostSilentExtra() : nullptr) {
        Drop(*extra, "another player needs the place");
    }
    // Still full only when no socket gave way. The refused link was never filed, so a later `Lose`
    // for it finds nothing and returns.
    if (static_cast<int>(sockets_.size()) >= limits_.sockets) {
        link.Close("too many sockets");
        return;
    }
    bySilence_.push_back(&link);
    const auto [opened, _] =
        sockets_.emplace(&link, Socket{.link = &link,
                                       .userId = userId,
                                       .serial = ++lastSerial_,
                                       .lastHeard = now,
                                       .bySilence = std::prev(bySilence_.end())});
    // The key must view the string inside the stored socket, not the parameter, which may not
    // outlive the call. The nodes of an unordered_map stay in place when it rehashes, so the view
    // holds until the socket is erased.
    byUser_.emplace(opened->second.userId, &link);
    bool first = false;
    {
        std::lock_guard lock(onlineMutex_);
        first = ++online_[userId] == 1;
    }
    // Called after the lock is released: `onPresence` may then ask `IsOnline`, which takes the
    // same mutex. A user whose only socket gave way above is reported twice, as gone and as back.
    if (first && onPresence) {
        onPresence(userId);
    }
}

bool Realtime::Admit(Link& link, Time now) {
    const auto found = sockets_.find(&link);
    if (found == sockets_.end()) {
        return false;
    }
    Socket& socket = found->second;
    // Once this drops the link, its `Socket` is destroyed, so callers must not use one that they
    // looked up before.
    if (!socket.allowance.Spend(1, limits_.socketMessagesPerSecond, now)) {
        Drop(link, "too many messages");
        return false;
    }
    socket.lastHeard = now;
    socket.pinged = false;
    // Splicing moves the node without invalidating the stored iterator, and keeps the list in the
    // order of `lastHeard`, on which `Tick` relies to stop early.
    bySilence_.splice(bySilence_.end(), bySilence_, socket.bySilence);
    return true;
}

// The user must hold at least one socket, since the first entry is dereferenced at the end. The
// multimap promises no order of opening, so the lowest serial decides.
Link& Realtime::Oldest(const std::string& userId) {
    auto [oldest, end] = byUser_.equal_range(userId);
    for (auto at = oldest; at != end; ++at) {
        if (sockets_.at(at->second).serial < sockets_.at(oldest->second).serial) {
            oldest = at;
        }
    }
    return *oldest->second;
}

Link* Realtime::MostSilentExtra() {
    {
        std::lock_guard lock(onlineMutex_);
        // Compares users with sockets: three sockets of two users mean that someone has an extra,
        // while three of three spare the walk through the list.
        if (online_.size() == sockets_.size()) {
            return nullptr;  // one each
        }
    }
    const auto found = std::ranges::find_if(
        bySilence_, [this](Link* link) { return byUser_.count(sockets_.at(link).userId) > 1; });
    return found == bySilence_.end() ? nullptr : *found;
}

void Realtime::Tick(Time now) {
    ExpectNetworkThread();
    const std::chrono::milliseconds limit(limits_.socketSilenceMs);
    // The walk ends at the first socket heard recently enough, as those behind it were heard later
    // still. With a limit of 20 seconds, a socket silent for 11 is pinged once, left alone at 15
    // and dropped beyond 20.
    for (auto at = bySilence_.begin();
         at != bySilence_.end() && now - sockets_.at(*at).lastHeard > limit / 2;) {
        Link& link = **at++;  // before a drop takes it out
        Socket& socket = sockets_.at(&link);
        if (now - socket.lastHeard > limit) {
            Drop(link, "silent too long");
        } else if (!std::exchange(socket.pinged, true)) {
            link.Ping();
        }
    }
}

void Realtime::Ping(Link& link, Time now) {
    ExpectNetworkThread();
    Admit(link, now);
}

void Realtime::Receive(Link& link, std::string_view message, Time now) {
    ExpectNetworkThread();
    if (!Admit(link, now)) {
        return;
    }
    Socket& socket = sockets_.at(&link);
    // Text that is not JSON gives a discarded value instead of an exception; it is no object
    // either, so it gets the same refusal below.
    const Json parsed = Json::parse(message, nullptr, /*allow_exceptions=*/false);
    std::string cid;
    std::string kind = "error";
    try {
        if (!parsed.is_object()) {
            throw ApiError(api::Code::kInvalidArgument, "A message is a JSON object");
        }
        cid = TextField(parsed, "cid", 32, /*required=*/false);
        // The first key other than "cid" names the kind, and further keys are ignored: {"cid":
        // "7", "x": {}} goes to the handler of "x" with "{}" as its body.
        const auto body = std::ranges::find_if(
            parsed.items(), [](const auto& item) { return item.key() != "cid"; });
        if (body == parsed.items().end()) {
            throw ApiError(api::Code::kInvalidArgument, "A message needs a kind");
        }
        const auto handler = handlers_.find(body.key());
        if (handler == handlers_.end()) {
            throw ApiError(api::Code::kInvalidArgument, "Unknown kind of message");
        }
        kind = body.key();
        // The reply may run long after this call, so it keeps copies and a reference by serial,
        // never the `Socket` itself.
        const SocketRef ref{&link, socket.serial};
        handler->second(ref, socket.userId, body.value().dump(),
                        [this, ref, cid, kind](const HttpResponse& answer) {
                            // The socket may have gone while the answer was being made.
                            if (Socket* still = Find(ref)) {
                                Answer(*still, cid, kind, answer);
                            }
                        });
    } catch (const ApiError& error) {
        Answer(socket, cid, kind, ErrorResponse(error.code, error.what()));
    }
}

Realtime::Socket* Realtime::Find(SocketRef socket) {
    const auto found = sockets_.find(socket.link);
    // A new link may get the address of one that is gone. An answer meant for serial 4 then finds
    // serial 9 there and is discarded.
    return found != sockets_.end() && found->second.serial == socket.serial ? &found->second
                                                                            : nullptr;
}

// A refusal goes as "error": {"message", "code"}, as the HTTP calls' do.
void Realtime::Answer(Socket& socket, const std::string& cid, const std::string& kind,
                      const HttpResponse& answer) {
    Json body = Json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
    Json message;
    if (answer.status == 200) {
        message[kind] = std::move(body);
    } else {
        // Stays as it is when the body does not decode as a refusal, so the client still gets an
        // error with a code.
        api::RefusalBody refusal{.code = static_cast<std::int64_t>(api::Code::kInternal)};
        try {
            refusal = api::Decode<api::RefusalBody>(body);
        } catch (const api::Malformed&) {
        }
        message["error"] = Json::parse(
            api::Encode(api::SocketRefusalBody{std::move(refusal.error), refusal.code}));
    }
    if (!cid.empty()) {
        message["cid"] = cid;
    }
    // Without `replace`, a byte that is not valid UTF-8 would make `dump` throw.
    socket.link->Send(message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// May be called again for the same link: the second call finds nothing and changes nothing.
void Realtime::Lose(Link& link) {
    ExpectNetworkThread();
    const auto found = sockets_.find(&link);
    if (found == sockets_.end()) {
        return;
    }
    for (const std::string& channel : found->second.channels) {
        if (auto listening = listeners_.find(channel); listening != listeners_.end()) {
            listening->second.erase(&link);
            if (listening->second.empty()) {
                listeners_.erase(listening);
            }
        }
    }
    for (auto [at, end] = byUser_.equal_range(found->second.userId); at != end; ++at) {
        if (at->second == &link) {
            byUser_.erase(at);
            break;
        }
    }
    // Only now may the string be moved, as the key in `byUser_` was a view of it. It is needed
    // after the socket is erased, for the count and the callback.
    const std::string userId = std::move(found->second.userId);
    bySilence_.erase(found->second.bySilence);
    sockets_.erase(found);
    bool last = false;
    {
        std::lock_guard lock(onlineMutex_);
        last = --online_[userId] == 0;
        // No entry stays at zero, so being in the map means being online, and its size is the
        // number of users.
        if (last) {
            online_.erase(userId);
        }
    }
    if (last && onPresence) {
        onPresence(userId);
    }
}

void Realtime::Drop(Link& link, std::string_view reason) {
    // Forgotten first, so that if closing reports the loss in turn, nothing is left to undo.
    Lose(link);
    link.Close(reason);
}

void Realtime::CloseAll(std::string_view reason) {
    ExpectNetworkThread();
    // Each drop erases from the map, so every turn starts from a fresh `begin` rather than a
    // stored iterator.
    while (!sockets_.empty()) {
        Drop(*sockets_.begin()->second.link, reason);
    }
}

bool Realtime::Listen(SocketRef ref, const std::string& channelId, std::int64_t position) {
    ExpectNetworkThread();
    Socket* socket = Find(ref);
    if (!socket) {
        return false;
    }
    // A socket that already listens keeps its first position, and is not sent the kept pushes a
    // second time.
    if (const auto listening = listeners_.find(channelId);
        listening != listeners_.end() && listening->second.contains(ref.link)) {
        return true;
    }
    // For a position of 5, with kept pushes 6 and 8 and this user's eviction at 7, the socket gets
    // 6 and then false, and is not filed as a listener. Evictions of other users are passed over.
    for (const Delivered& push : delivered_) {
        if (push.position <= position || push.channelId != channelId) {
            continue;
        }
        if (push.evictedUserId == socket->userId) {
            return false;  // after the join's check: what came before it, and no more
        }
        if (push.evictedUserId.empty()) {
            socket->link->Send(push.message);
        }
    }
    socket->channels.insert(channelId);
    listeners_[channelId].emplace(ref.link, position);
    return true;
}

void Realtime::Unlisten(SocketRef ref, const std::string& channelId) {
    ExpectNetworkThread();
    if (Socket* socket = Find(ref)) {
        socket->channels.erase(channelId);
        if (auto listening = listeners_.find(channelId); listening != listeners_.end()) {
            listening->second.erase(ref.link);
            if (listening->second.empty()) {
                listeners_.erase(listening);
            }
        }
    }
}

void Realtime::ToUsers(const std::vector<std::string>& userIds, const std::string& message) {
    ExpectNetworkThread();
    // A user listed twice gets the message twice, and one without a socket here gets nothing.
    for (const std::string& userId : userIds) {
        for (auto [at, end] = byUser_.equal_range(userId); at != end; ++at) {
            at->second->Send(message);
        }
    }
}

void Realtime::Keep(Delivered delivered) {
    // Only the text counts, so an eviction adds nothing and leaves by age or when the pushes
    // around it are trimmed.
    deliveredBytes_ += delivered.message.size();
    delivered_.push_back(std::move(delivered));
    const auto now = delivered_.back().at;
    // A single message above the byte limit empties the whole queue, itself included, hence the
    // check for empty.
    while (!delivered_.empty() &&
           (delivered_.front().at < now - kDeliveredKept || deliveredBytes_ > kMaxDeliveredBytes)) {
        deliveredBytes_ -= delivered_.front().message.size();
        delivered_.pop_front();
    }
}

void Realtime::ToChannel(const std::string& channelId, const std::string& message,
                         std::int64_t position) {
    ExpectNetworkThread();
    // The largest value marks a push without a place in the order: it is not kept, and it passes
    // every lower position below. Others are kept even if nobody listens yet, for a join still on
    // its way.
    if (position != std::numeric_limits<std::int64_t>::max()) {
        Keep({std::chrono::steady_clock::now(), position, channelId, message, {}});
    }
    if (const auto listening = listeners_.find(channelId); listening != listeners_.end()) {
        // One text that every listener's connection queues, rather than a copy each.
        const auto shared = std::make_shared<const std::string>(message);
        for (const auto& [link, after] : listening->second) {
            // Push 12 reaches a listener from 11 but not one from 12.
            if (position > after) {
                sockets_.at(link).link->SendShared(shared);
            }
        }
    }
}

void Realtime::Evict(const std::string& userId, const std::string& channelId,
                     std::int64_t position) {
    ExpectNetworkThread();
    if (position != std::numeric_limits<std::int64_t>::max()) {
        Keep({std::chrono::steady_clock::now(), position, channelId, {}, userId});
    }
    const auto listening = listeners_.find(channelId);
    if (listening == listeners_.end()) {
        return;
    }
    // Gathered first, because `Unlisten` erases from the map being searched, and with its last
    // listener the channel's entry too.
    std::vector<SocketRef> evicted;
    for (auto [at, end] = byUser_.equal_range(userId); at != end; ++at) {
        // A socket that listens from this eviction on joined again since.
        if (const auto found = listening->second.find(at->second);
            found != listening->second.end() && found->second < position) {
            evicted.push_back({at->second, sockets_.at(at->second).serial});
        }
    }
    for (const SocketRef& socket : evicted) {
        Unlisten(socket, channelId);
    }
}

void Realtime::ToUsers(Transaction&, Call& call, const std::vector<std::string>& userIds,
                       const std::string& message) {
    call.then.push_back([this, userIds, message] { ToUsers(userIds, message); });
}

void Realtime::ToChannel(Transaction&, Call& call, const std::string& channelId,
                         const std::string& message) {
    call.then.push_back([this, channelId, message] { ToChannel(channelId, message); });
}

void Realtime::Evict(Transaction&, Call& call, const std::string& userId,
                     const std::string& channelId) {
    // Numbered inside the transaction, not at delivery, so a join that reads its position
    // afterwards is not hit by this eviction. Numbers are only compared, so gaps do no harm.
    const std::int64_t position = ++evictions_;
    call.then.push_back(
        [this, userId, channelId, position] { Evict(userId, channelId, position); });
}

void Fanout::Notify(Transaction& transaction, Call& call, const std::string& userId, int code,
                    const std::string& subject, const std::string& content) {
    const api::Notifications notifications{{{.code = code,
                                             .content = content,
                                             .createTimeMs = call.nowMs,
                                             .id = NewUuid(),
                                             .subject = subject}}};
    // `ToUsers` is virtual here, so the notification takes whichever route the fanout in use has
    // for pushes.
    ToUsers(transaction, call, {userId}, R"({"notifications":)" + api::Encode(notifications) + '}');
}

std::unordered_set<std::string> Realtime::Online(Transaction&,
                                                 const std::vector<std::string>& userIds) {
    std::unordered_set<std::string> online;
    // One lock for the whole list, so the answer shows a single moment.
    std::lock_guard lock(onlineMutex_);
    for (const std::string& userId : userIds) {
        if (online_.contains(userId)) {
            online.insert(userId);
        }
    }
    return online;
}

bool Realtime::IsOnline(const std::string& userId) const {
    std::lock_guard lock(onlineMutex_);
    return online_.contains(userId);
}

std::vector<std::string> Realtime::OnlineUsers() const {
    std::lock_guard lock(onlineMutex_);
    std::vector<std::string> users;
    users.reserve(online_.size());
    for (const auto& [userId, sockets] : online_) {
        users.push_back(userId);
    }
    return users;
}

}  // namespace zidu::server

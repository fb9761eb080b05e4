#include "server/backend/realtime/realtime.h"

#include "server/backend/accounts/tokens.h"

namespace zidu::server {

void Realtime::Open(Link& link, const std::string& userId, Time) {
    // A player's oldest socket gives way, as when a phone reconnects before the server noticed.
    if (static_cast<int>(byUser_.count(userId)) >= limits_.socketsPerUser) {
        Drop(*byUser_.find(userId)->second, "signed in elsewhere");
    }
    if (static_cast<int>(sockets_.size()) >= limits_.sockets) {
        link.Close("too many sockets");
        return;
    }
    sockets_.emplace(&link, Socket{&link, userId, ++lastSerial_, {}});
    byUser_.emplace(userId, &link);
    std::lock_guard lock(onlineMutex_);
    ++online_[userId];
}

bool Realtime::Admit(Link& link, Time now) {
    const auto found = sockets_.find(&link);
    if (found == sockets_.end()) {
        return false;
    }
    if (!found->second.allowance.Spend(1, limits_.socketMessagesPerSecond, now)) {
        Drop(link, "too many messages");
        return false;
    }
    return true;
}

void Realtime::Ping(Link& link, Time now) { Admit(link, now); }

void Realtime::Receive(Link& link, std::string_view message, Time now) {
    if (!Admit(link, now)) {
        return;
    }
    Socket& socket = sockets_.at(&link);
    const Json parsed = Json::parse(message, nullptr, /*allow_exceptions=*/false);
    std::string cid;
    try {
        if (!parsed.is_object()) {
            throw ApiError(api::Code::kInvalidArgument, "A message is a JSON object");
        }
        cid = TextField(parsed, "cid", 32, /*required=*/false);
        const auto kind = std::ranges::find_if(
            parsed.items(), [](const auto& item) { return item.key() != "cid"; });
        if (kind == parsed.items().end()) {
            throw ApiError(api::Code::kInvalidArgument, "A message needs a kind");
        }
        const auto handler = handlers_.find(kind.key());
        if (handler == handlers_.end()) {
            throw ApiError(api::Code::kInvalidArgument, "Unknown kind of message");
        }
        handler->second(socket.userId, kind.value(),
                        [this, &link, serial = socket.serial, cid, name = kind.key()](Json body) {
                            // The socket may have gone while the answer was being made.
                            if (const auto still = sockets_.find(&link);
                                still != sockets_.end() && still->second.serial == serial) {
                                Answer(still->second, cid, Json{{name, std::move(body)}});
                            }
                        });
    } catch (const ApiError& error) {
        Answer(
            socket, cid,
            Json{{"error", {{"message", error.what()}, {"code", static_cast<int>(error.code)}}}});
    }
}

void Realtime::Answer(Socket& socket, const std::string& cid, const Json& body) {
    Json answer = body;
    if (!cid.empty()) {
        answer["cid"] = cid;
    }
    socket.link->Send(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Realtime::Lose(Link& link) {
    const auto found = sockets_.find(&link);
    if (found == sockets_.end()) {
        return;
    }
    const std::string userId = found->second.userId;
    sockets_.erase(found);
    for (auto [at, end] = byUser_.equal_range(userId); at != end; ++at) {
        if (at->second == &link) {
            byUser_.erase(at);
            break;
        }
    }
    std::lock_guard lock(onlineMutex_);
    if (--online_[userId] == 0) {
        online_.erase(userId);
    }
}

void Realtime::Drop(Link& link, std::string_view reason) {
    Lose(link);
    link.Close(reason);
}

void Realtime::CloseAll(std::string_view reason) {
    while (!sockets_.empty()) {
        Drop(*sockets_.begin()->first, reason);
    }
}

void Realtime::ToUsers(const std::vector<std::string>& userIds, const std::string& message) {
    for (const std::string& userId : userIds) {
        for (auto [at, end] = byUser_.equal_range(userId); at != end; ++at) {
            at->second->Send(message);
        }
    }
}

void Realtime::Notify(const std::string& userId, int code, const std::string& subject,
                      const Json& content, std::int64_t nowMs) {
    const Json notification = {
        {"id", NewUuid()}, {"subject", subject},      {"content", content.dump()}, {"code", code},
        {"sender_id", ""}, {"create_time_ms", nowMs}, {"persistent", false}};
    ToUsers({userId}, Json{{"notifications", {{"notifications", {notification}}}}}.dump());
}

bool Realtime::IsOnline(const std::string& userId) const {
    std::lock_guard lock(onlineMutex_);
    return online_.contains(userId);
}

}  // namespace zidu::server

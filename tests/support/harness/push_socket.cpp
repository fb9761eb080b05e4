/*
 * Reads a socket's JSON messages one by one until the wanted one comes. Ask() and NextPush() are
 * both Next() with a condition, so they share the messages it has set aside.
 */
#include "support/harness/push_socket.h"

#include <algorithm>

namespace zidu {

using nlohmann::json;

PushSocket::PushSocket(int port, const std::string& token) : client_(port) {
    client_.Upgrade("/v1/socket", "Authorization: Bearer " + token + "\r\n");
}

json PushSocket::Ask(const json& message) {
    client_.Send(message.dump());
    const std::string cid = message.value("cid", "");
    return Next(
        [&](const json& got) { return got.contains("cid") && (cid.empty() || got["cid"] == cid); });
}

json PushSocket::Next(const std::function<bool(const json&)>& wanted) {
    // Kept messages come first, oldest first, so pushes of one kind are returned in the order they
    // arrived.
    if (const auto kept = std::ranges::find_if(passed_, wanted); kept != passed_.end()) {
        json got = std::move(*kept);
        passed_.erase(kept);
        return got;
    }
    for (;;) {
        // Throws once the server has closed.
        json got = json::parse(client_.Receive().value());
        if (wanted(got)) {
            return got;
        }
        passed_.push_back(std::move(got));
    }
}

json PushSocket::NextPush(const std::string& kind) {
    return Next([&](const json& got) { return got.contains(kind); })[kind];
}

}  // namespace zidu

#include "server/rooms/room_service.h"

namespace zidu::server {

void RoomService::Open(Link& link, Time now, std::string address) {
    byLink_[&link] = peers_.insert(peers_.end(), Peer{.link = link,
                                                      .address = std::move(address),
                                                      .serial = ++lastSerial_,
                                                      .lastHeard = now});
}

void RoomService::Receive(Link& link, std::string_view message, Time now) {
    const auto found = byLink_.find(&link);
    if (found == byLink_.end()) {
        return;
    }
    Peer& peer = *found->second;
    peer.lastHeard = now_ = now;
    peers_.splice(peers_.end(), peers_, found->second);
    try {
        HandleMessage(peer, message);
    } catch (const wire::Violation& violation) {
        Expel(peer, violation.what());
    }
    outbox_.Flush();
}

void RoomService::Lose(Link& link, Time now) {
    now_ = now;
    if (const auto found = byLink_.find(&link); found != byLink_.end()) {
        Forget(*found->second);
    }
}

void RoomService::Tick(Time now) {
    now_ = now;
    const std::chrono::milliseconds maxSilence(limits_.silenceMs);
    while (!peers_.empty() && now - peers_.front().lastHeard > maxSilence) {
        Expel(peers_.front(), wire::kSilentTooLong);
    }
    rooms_.Expire(now);
    outbox_.Flush();
}

void RoomService::CloseAll(std::string_view reason, Time now) {
    now_ = now;
    while (!peers_.empty()) {
        Expel(peers_.front(), reason);
    }
}

void RoomService::HandleMessage(Peer& peer, std::string_view message) {
    if (std::ssize(message) > limits_.messageBytes) {
        throw wire::Violation("message too large");
    }
    if (!peer.messages.Spend(1, limits_.messagesPerSecond, now_) ||
        !peer.bytes.Spend(static_cast<double>(message.size()), limits_.bytesPerSecond, now_)) {
        throw wire::Violation("sending too fast");
    }
    const std::vector<wire::Request> requests = wire::DecodeRequests(message);
    if (peer.userId.empty() &&
        (requests.empty() || !std::holds_alternative<wire::Hello>(requests.front()))) {
        throw wire::Violation("expected hello");
    }
    for (const wire::Request& request : requests) {
        if (const Refusal refusal =
                std::visit([&](const auto& held) { return Handle(peer, held); }, request)) {
            outbox_.Add(peer,
                        wire::Refused{std::string(wire::NameOf(request)), std::string(*refusal)});
        }
        // A short request can cost a whole table, as in a loop of leaving and rejoining.
        if (std::ssize(peer.unsent) > limits_.queuedBytes) {
            throw wire::Violation("asking for too much");
        }
    }
}

void RoomService::Release(Peer& peer) {
    if (Room* room = peer.room) {
        room->Release(peer, now_);
        rooms_.Refile(*room);
    }
}

void RoomService::Expel(Peer& peer, std::string_view reason) {
    Link& link = peer.link;
    // What waits for it may be what it was expelled for, and too much to hold: it hears only why.
    outbox_.Discard(peer);
    outbox_.Add(peer, wire::Error{std::string(reason)});
    Forget(peer);
    link.Close(reason);
}

void RoomService::Forget(Peer& peer) {
    Release(peer);
    outbox_.Flush();
    byUser_.erase(peer.userId);
    peers_.erase(byLink_.extract(&peer.link).mapped());
}

}  // namespace zidu::server

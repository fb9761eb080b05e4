/*
 * Takes what arrives on a link through the limits and the decoder to a handler for each request,
 * and turns a broken rule into an expulsion. Hear stamps the time and catches wire::Violation;
 * HandleMessage checks and decodes; HandleRequests works in order and pauses once a request waits
 * for the shared directory, until the callback from Suspend takes up the rest. Replies gather in
 * outbox_ until a Flush. peers_ stays sorted by when each peer was last heard, so the times passed
 * in must not run backwards.
 */
#include "server/rooms/room_service.h"

#include <utility>

namespace zidu::server {

void RoomService::Open(Link& link, Time now, std::string address) {
    const auto place = peers_.insert(peers_.end(), Peer{.link = link,
                                                        .address = std::move(address),
                                                        .serial = ++lastSerial_,
                                                        .lastHeard = now});
    // With its own iterator in hand, a peer is moved or erased without a search. List nodes keep
    // their addresses, so the link can point straight at it.
    place->place = place;
    link.roomPeer = &*place;
}

void RoomService::Receive(Link& link, std::string_view message, Time now) {
    Hear(link, message, now);
}

void RoomService::Heard(Link& link, Time now) { Hear(link, std::nullopt, now); }

void RoomService::Hear(Link& link, std::optional<std::string_view> message, Time now) {
    if (link.roomPeer == nullptr) {
        return;
    }
    Peer& peer = *link.roomPeer;
    peer.lastHeard = now_ = now;
    // Relinks the node at the back without copying it: the link's pointer and `place` still hold,
    // and the front remains the longest silent.
    peers_.splice(peers_.end(), peers_, peer.place);
    try {
        if (message) {
            HandleMessage(peer, *message);
        } else {
            Spend(peer, 0);
        }
    } catch (const wire::Violation& violation) {
        Expel(peer, violation.what());
    }
    outbox_.Flush();
}

void RoomService::Spend(Peer& peer, size_t bytes) {
    // Both are charged at now_, so the caller sets that first. If the message is one too many, its
    // bytes are not charged.
    if (!peer.messages.Spend(1, limits_.messagesPerSecond, now_) ||
        !peer.bytes.Spend(static_cast<double>(bytes), limits_.bytesPerSecond, now_)) {
        throw wire::Violation("sending too fast");
    }
}

void RoomService::Lose(Link& link, Time now) {
    now_ = now;
    if (link.roomPeer != nullptr) {
        Forget(*link.roomPeer);
    }
}

void RoomService::Tick(Time now) {
    now_ = now;
    const std::chrono::milliseconds maxSilence(limits_.silenceMs);
    // Stops at the first peer heard recently enough, since those behind it were heard no earlier.
    // Expel erases the front, which moves the loop on. Silence of exactly silenceMs is still
    // allowed.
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
    // Size, then rate, then decoding, so that a message over a limit is never parsed. With
    // messageBytes at 16384, a message of 16384 bytes passes and one of 16385 does not.
    if (std::ssize(message) > limits_.messageBytes) {
        throw wire::Violation("message too large");
    }
    Spend(peer, message.size());
    std::vector<wire::Request> requests = wire::DecodeRequests(message);
    // Only the first request has to be the hello; others may follow it in the same message.
    // Testing for an empty list first keeps front() valid.
    if (peer.userId.empty() &&
        (requests.empty() || !std::holds_alternative<wire::Hello>(requests.front()))) {
        throw wire::Violation("expected hello");
    }
    HandleRequests(peer, std::move(requests));
}

void RoomService::HandleRequests(Peer& peer, std::vector<wire::Request> requests) {
    for (auto next = requests.begin(); next != requests.end(); ++next) {
        // Checked before each request, as the one before may have suspended the peer. If the third
        // of five does, the fourth and fifth are held here, behind what was already held.
        if (peer.waiting) {
            // A message was already too much; so is a backlog of them.
            if (std::ssize(peer.held) + (requests.end() - next) > wire::kMaxTableEntries) {
                throw wire::Violation("asking for too much");
            }
            peer.held.insert(peer.held.end(), std::make_move_iterator(next),
                             std::make_move_iterator(requests.end()));
            return;
        }
        wire::Request& request = *next;
        // A refusal is only an answer: the peer stays and its next request is still tried. A
        // violation ends the whole batch.
        if (const Refusal refusal =
                std::visit([&](auto& held) { return Handle(peer, held); }, request)) {
            outbox_.Add(peer,
                        wire::Refused{std::string(wire::NameOf(request)), std::string(*refusal)});
        }
        // A short request can cost a whole table, as in a loop of leaving and rejoining.
        if (std::cmp_greater(peer.UnsentBytes(), limits_.queuedBytes)) {
            throw wire::Violation("asking for too much");
        }
    }
}

// The callback keeps the serial and user id rather than the peer, which may be gone by the time of
// the answer. If serial 7 drops and the same user returns as serial 8, the lookup finds 8 and
// `finish` gets no peer. `request` is kept as a view, so its text must outlive the wait.
SharedDirectory::Answer RoomService::Suspend(Peer& peer, std::string_view request, Finish finish) {
    peer.waiting = true;
    return [this, serial = peer.serial, userId = peer.userId, request,
            finish = std::move(finish)](const SharedDirectory::Place& place) {
        const auto found = byUser_.find(userId);
        Peer* peer =
            found != byUser_.end() && found->second->serial == serial ? found->second : nullptr;
        if (peer == nullptr) {
            finish(nullptr, place);
            return;
        }
        // Cleared before the held requests run, or they would only be held again.
        peer->waiting = false;
        try {
            if (const Refusal refusal = finish(peer, place)) {
                outbox_.Add(*peer, wire::Refused{std::string(request), std::string(*refusal)});
            }
            // `held` is emptied first, so if one of these suspends the peer too, those after it go
            // back into an empty list, in order.
            HandleRequests(*peer, std::exchange(peer->held, {}));
        } catch (const wire::Violation& violation) {
            Expel(*peer, violation.what());
        }
        outbox_.Flush();
    };
}

RoomService::Refusal RoomService::Seat(Peer* peer, const std::string& userId,
                                       std::string_view request,
                                       const SharedDirectory::Place& place) {
    using Kind = SharedDirectory::Place::Kind;
    if (place.kind == Kind::kNone) {
        return place.refusal;
    }
    if (place.kind == Kind::kElsewhere) {
        if (peer != nullptr) {
            outbox_.Add(*peer, wire::Redirect{std::string(request), place.room, place.url});
        }
        return {};
    }
    Room* room = rooms_.Find(place.room);
    // With the peer gone, the seat is given back unless the user has a slot in the room, as an
    // inactive member does: that seat is still theirs.
    if (peer == nullptr || room == nullptr) {
        // A seat nobody takes; a room that is gone took its seats along.
        if (room != nullptr && !room->HasSlotOf(userId)) {
            shared_->Vacate(place.room, userId);
        }
        return kNoSuchRoom;
    }
    return Admit(*peer, *room);
}

void RoomService::Release(Peer& peer) {
    // The pointer is taken first because Room::Release clears peer.room. A peer in no room is left
    // as it is.
    if (Room* room = peer.room) {
        room->Release(peer, now_);
        rooms_.Refile(*room);
    }
}

void RoomService::Expel(Peer& peer, std::string_view reason) {
    // Forget destroys the peer, so the link is fetched beforehand. It also flushes, so the error
    // goes out before the link is closed.
    Link& link = peer.link;
    // What waits for it may be what it was expelled for, and too much to hold: it hears only why.
    outbox_.Discard(peer);
    outbox_.Add(peer, wire::Error{std::string(reason)});
    Forget(peer);
    link.Close(reason);
}

// The order matters: the room drops its pointer to the peer and the outbox is flushed while the
// peer still exists. Erasing it comes last and leaves `peer` dangling, so callers must not touch
// it afterwards.
void RoomService::Forget(Peer& peer) {
    Release(peer);
    outbox_.Flush();
    byUser_.erase(peer.userId);
    peer.link.roomPeer = nullptr;
    peers_.erase(peer.place);
}

}  // namespace zidu::server

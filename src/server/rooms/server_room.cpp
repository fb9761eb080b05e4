/*
 * Keeps a room's slots, master and properties, and reports each change to the members connected at
 * that moment. Admit and Release tie a peer to a slot and untie it, and choose the master; master_
 * is 0 exactly while no slot has a peer, which HasActivePlayer relies on. Release and SetTtl set
 * up the deadlines that NextDeadline reports and Expire carries out. Slots are only appended, with
 * rising actor numbers, so they stay in that order.
 */
#include "server/rooms/server_room.h"

#include <algorithm>

namespace zidu::server {

using std::chrono::milliseconds;

bool Room::HasSlotOf(const std::string& userId) const {
    return std::ranges::any_of(slots_,
                               [&](const Slot& slot) { return slot.player.userId == userId; });
}

std::vector<std::string> Room::UserIds() const {
    std::vector<std::string> users;
    users.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        users.push_back(slot.player.userId);
    }
    return users;
}

void Room::Admit(Peer& peer) {
    // Actor numbers start at 1 and are not reused, so 0 means that nobody was ever admitted.
    const bool created = lastActor_ == 0;
    if (!HasSlotOf(peer.userId)) {
        slots_.push_back({.player = {.actorNumber = ++lastActor_, .userId = peer.userId}});
    }
    Slot& slot = *std::ranges::find(slots_, peer.userId,
                                    [](const Slot& each) { return each.player.userId; });
    slot.player.isInactive = false;
    slot.player.properties = peer.properties;
    // Sent before the slot gets its peer, so the others hear of the arrival while the newcomer
    // gets only the Joined below.
    Broadcast(wire::PlayerEntered{slot.player});

    slot.peer = &peer;
    peer.room = this;
    // Decided before Joined is built, so that a peer entering a room without active players reads
    // its own number as master.
    if (!HasActivePlayer()) {
        master_ = slot.player.actorNumber;
    }
    wire::Joined joined{.actor = slot.player.actorNumber,
                        .created = created,
                        .name = name_,
                        .maxPlayers = options_.maxPlayers,
                        .open = open_,
                        .master = master_,
                        .properties = options_.properties};
    for (const Slot& each : slots_) {
        joined.players.push_back(each.player);
    }
    outbox_.Add(peer, std::move(joined));
}

void Room::Release(Peer& peer, Time now) {
    const auto slot = std::ranges::find(slots_, &peer, &Slot::peer);
    // Copied out now, since erasing the slot invalidates the iterator. The peer must be in this
    // room, as the search result is not checked.
    const wire::PlayerLeft left{slot->player.actorNumber, options_.playerTtl > 0};
    peer.room = nullptr;
    if (left.inactive) {
        slot->peer = nullptr;
        slot->player.isInactive = true;
        slot->expires = now + milliseconds(options_.playerTtl);
    } else {
        slots_.erase(slot);
    }

    // First, so that whoever hears of the leave already knows whose job it is to act on it.
    if (left.actor == master_) {
        // The leaver's slot is already erased or without a peer, so it cannot inherit. With 1
        // leaving, 2 inactive and 3 and 4 active, 3 becomes master.
        const auto heir = std::ranges::find_if(slots_, &Slot::peer);
        master_ = heir == slots_.end() ? 0 : heir->player.actorNumber;
        // Set even when there is an heir, but read only while master_ is 0. The last active player
        // to leave is the master, so the time then counts from that leave.
        abandonedUntil_ = now + milliseconds(options_.emptyRoomTtl);
        Broadcast(wire::MasterChanged{master_});
    }
    Broadcast(left);
}

void Room::SetProperties(PropertyTable changes, std::ptrdiff_t bytesAfter) {
    // Merged before the broadcast moves the changes away. The count is taken on trust: a wrong
    // `bytesAfter` stays until the next write.
    options_.properties.Merge(changes);
    propertyBytes_ = bytesAfter;
    Broadcast(wire::RoomChanged{std::move(changes)});
}

// Changes the slot's copy, not the peer's own table, which Admit copies over it on a return.
void Room::SetPlayerProperties(const Peer& peer, const PropertyTable& changes) {
    RoomPlayer& player = std::ranges::find(slots_, &peer, &Slot::peer)->player;
    player.properties.Merge(changes);
    Broadcast(wire::PlayerChanged{player.actorNumber, changes});
}

void Room::Raise(const Peer& sender, const wire::Raise& event) {
    Broadcast(wire::Raised{event.code, event.text, ActorOf(sender)});
}

void Room::Close() {
    open_ = false;
    Broadcast(wire::RoomClosed{});
}

void Room::SetTtl(const wire::SetTtl& ttl) {
    // Deadlines already running keep their old length; the new times apply from the next leave.
    options_.playerTtl = ttl.playerTtl;
    options_.emptyRoomTtl = ttl.emptyRoomTtl;
}

std::optional<Time> Room::NextDeadline() const {
    std::optional<Time> next;
    if (!HasActivePlayer()) {
        next = abandonedUntil_;
    }
    for (const Slot& slot : slots_) {
        if (slot.player.isInactive) {
            // value_or makes the first deadline found win against nothing. A room abandoned until
            // 301000 with a slot expiring at 61000 gives 61000; with everybody active there is
            // none.
            next = std::min(slot.expires, next.value_or(slot.expires));
        }
    }
    return next;
}

bool Room::Expire(Time now) {
    const auto isOver = [now](const Slot& slot) {
        return slot.player.isInactive && slot.expires <= now;
    };
    // Reported while the slots still exist, as their numbers are needed. Expired slots have no
    // peer, so only active members hear it.
    for (const Slot& slot : slots_) {
        if (isOver(slot)) {
            Broadcast(wire::SlotExpired{slot.player.actorNumber});
        }
    }
    std::erase_if(slots_, isOver);
    // A deadline equal to `now` is over, here as for the slots, so a call at the time NextDeadline
    // gave does its work.
    return HasActivePlayer() || now < abandonedUntil_;
}

int Room::ActorOf(const Peer& peer) const {
    return std::ranges::find(slots_, &peer, &Slot::peer)->player.actorNumber;
}

// Encoded once, and as one message that every member who hears nothing else is sent as it is.
void Room::Broadcast(const wire::Report& report) {
    const auto shared = std::make_shared<const std::string>(wire::EncodeAlone(report));
    for (const Slot& slot : slots_) {
        if (slot.peer != nullptr) {
            outbox_.AddShared(*slot.peer, shared);
        }
    }
}

}  // namespace zidu::server

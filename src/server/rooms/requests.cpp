/*
 * Answers the clients' requests, one Handle for each kind. An empty Refusal means that the request
 * was accepted or is still under way; a text says why it was turned down, and a bad hello throws
 * instead. The checks come before any change, so a refused request leaves room and peer as they
 * were. With a shared directory, a create or join that needs it returns at once and goes on in the
 * callback given to Suspend. Joins that succeed here end in Admit, which seats the peer and files
 * the room again.
 */
#include <algorithm>

#include "server/rooms/room_service.h"

namespace zidu::server {
namespace {

constexpr std::string_view kInRoom = "already in a room";
constexpr std::string_view kNotInRoom = "not in a room";
constexpr std::string_view kTooManyRooms = "too many rooms";
constexpr std::string_view kTooManyProperties = "too many or too large properties";

// The bytes of the table once it has taken the changes, when it stays within `most` entries and
// `mostBytes`; none when it would not, or when a change is too large by itself.
std::optional<std::ptrdiff_t> BytesAfter(const PropertyTable& table, std::ptrdiff_t tableBytes,
                                         const PropertyTable& changes, std::ptrdiff_t most,
                                         std::ptrdiff_t mostBytes, const Limits& limits) {
    std::ptrdiff_t count = std::ssize(table);
    for (const auto& [key, value] : changes) {
        if (std::ssize(key) > limits.keyBytes || BytesOf(value) > limits.valueBytes) {
            return {};
        }
        // A change of a key that is there takes no more than the difference.
        if (const PropertyValue* old = table.Find(key)) {
            // The old entry is taken off and the new one added below. In a table of 100 bytes, a
            // key of 3 whose value goes from 10 bytes to 4 leaves 100 - 13 + 7 = 94, and the count
            // stays the same.
            tableBytes -= std::ssize(key) + BytesOf(*old);
        } else {
            ++count;
        }
        tableBytes += std::ssize(key) + BytesOf(value);
    }
    // The protocol's own cap on entries holds even where the configured limit is higher.
    if (count > std::min<std::ptrdiff_t>(most, wire::kMaxTableEntries) || tableBytes > mostBytes) {
        return {};
    }
    return tableBytes;
}

std::optional<std::ptrdiff_t> RoomBytesAfter(const PropertyTable& table, std::ptrdiff_t tableBytes,
                                             const PropertyTable& changes, const Limits& limits) {
    return BytesAfter(table, tableBytes, changes, limits.roomProperties, limits.roomPropertyBytes,
                      limits);
}

bool IsValid(const wire::SetTtl& ttl, const Limits& limits) {
    // Testing the smaller against 0 and the larger against the limit covers both times: with a
    // limit of 60000, 0 and 60000 pass, while -1 and 5 do not.
    const auto [least, most] = std::minmax(ttl.playerTtl, ttl.emptyRoomTtl);
    return least >= 0 && most <= limits.ttlMs;
}

// The properties are not looked at here; the handler measures them with RoomBytesAfter.
bool IsValid(const wire::Create& create, const Limits& limits) {
    const RoomOptions& options = create.options;
    const auto isShort = [&](const std::string& key) { return std::ssize(key) <= limits.keyBytes; };
    return !create.name.empty() && isShort(create.name) && options.maxPlayers >= 1 &&
           options.maxPlayers <= limits.playersPerRoom &&
           IsValid(wire::SetTtl{options.playerTtl, options.emptyRoomTtl}, limits) &&
           std::ssize(options.matchmakingKeys) <= limits.roomProperties &&
           std::ranges::all_of(options.matchmakingKeys, isShort);
}

}  // namespace

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Hello& hello) {
    // The id is set only by a hello that was accepted, so it shows that there has been one.
    if (!peer.userId.empty()) {
        throw wire::Violation("second hello");
    }
    if (hello.version != wire::kVersion) {
        throw wire::Violation("unsupported version");
    }
    const wire::Welcome welcome = Identify(hello, entropy_);
    // A player who is back before the old connection has timed out must not wait for that. The
    // younger connection wins, not the later hello: that of an abandoned one may be slow to come.
    if (const auto rival = byUser_.find(welcome.userId); rival != byUser_.end()) {
        constexpr auto kReplaced = "connected again elsewhere";
        // If connection 9 holds the id and 5 says hello late, 5 is turned away; if 5 holds it and
        // 9 comes, 5 is expelled.
        if (rival->second->serial > peer.serial) {
            throw wire::Violation(kReplaced);
        }
        // The old peer goes before the new one is entered, as both use the same key in byUser_.
        Expel(*rival->second, kReplaced);
    }
    peer.userId = welcome.userId;
    byUser_[peer.userId] = &peer;
    outbox_.Add(peer, welcome);
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Ping& ping) {
    outbox_.Add(peer, wire::Pong{ping.sent, now_.count()});
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::JoinRandom& wanted) {
    if (shared_) {
        // Admit makes this check too, but here it must come before the shared directory is asked
        // to find a seat.
        if (peer.room != nullptr) {
            return kInRoom;
        }
        shared_->Match(Directory::OfferOf(wanted.maxPlayers, wanted.expected), peer.userId,
                       Suspend(peer, wire::NameOf(wanted),
                               [this, userId = peer.userId](Peer* peer, const auto& place) {
                                   return Seat(peer, userId, wire::NameOf(wire::JoinRandom{}),
                                               place);
                               }));
        return {};
    }
    Room* room = rooms_.FindMatch(wanted, peer.userId);
    return room ? Admit(peer, *room) : kNoMatch;
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Create& create) {
    if (peer.room != nullptr) {
        return kInRoom;
    }
    if (!IsValid(create, limits_)) {
        return "invalid options";
    }
    // Measured as changes to an empty table, so a new room meets the same limits as later writes.
    if (!RoomBytesAfter({}, 0, create.options.properties, limits_)) {
        return kTooManyProperties;
    }
    if (rooms_.Find(create.name) != nullptr) {
        return kNameTaken;
    }
    if (!MayCreateRoom(peer)) {
        return kTooManyRooms;
    }
    if (shared_) {
        shared_->Register(
            create.name, create.options.maxPlayers, Directory::FirstOfferOf(create.options),
            peer.userId,
            Suspend(peer, wire::NameOf(create),
                    [this, create](Peer* peer, const SharedDirectory::Place& place) -> Refusal {
                        if (place.kind == SharedDirectory::Place::Kind::kNone) {
                            return place.refusal;
                        }
                        // Others of this process may have taken what was left meanwhile.
                        if (peer == nullptr || !MayCreateRoom(*peer)) {
                            // The name is registered by now but no room will be made for it, so
                            // the registration is taken back.
                            shared_->Remove(create.name);
                            return kTooManyRooms;
                        }
                        return Admit(*peer, rooms_.Add(create.name, create.options, outbox_,
                                                       {peer->userId, peer->address}));
                    }));
        return {};
    }
    return Admit(peer,
                 rooms_.Add(create.name, create.options, outbox_, {peer.userId, peer.address}));
}

bool RoomService::MayCreateRoom(const Peer& peer) const {
    const int fromAddress = rooms_.CreatedFrom(peer.address);
    if (rooms_.CreatedBy(peer.userId) >= limits_.roomsPerUser ||
        fromAddress >= limits_.roomsPerAddress) {
        return false;
    }
    // The last free places are kept for addresses with few rooms. With 1000 rooms allowed, 100
    // kept free and 950 in use, 50 are free: only an address with fewer rooms than one user may
    // have can still create one. With 800 in use, the limits above alone decide.
    const auto free = limits_.rooms - std::ssize(rooms_);
    return free > limits_.roomsKeptFree || (free > 0 && fromAddress < limits_.roomsPerUser);
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Join& join) {
    Room* room = rooms_.Find(join.name);
    // Whoever holds a slot gets back in even when the room is closed or full, and without asking
    // the shared directory.
    if (room != nullptr && room->HasSlotOf(peer.userId)) {
        return Admit(peer, *room);
    }
    // Seats for players on their way from other processes are known to the shared directory only.
    if (shared_) {
        if (peer.room != nullptr) {
            return kInRoom;
        }
        shared_->Seat(join.name, peer.userId, /*mayTakeFree=*/true,
                      Suspend(peer, wire::NameOf(join),
                              [this, userId = peer.userId](Peer* peer, const auto& place) {
                                  return Seat(peer, userId, wire::NameOf(wire::Join{}), place);
                              }));
        return {};
    }
    if (room == nullptr) {
        return kNoSuchRoom;
    }
    return room->TakesNewPlayers() ? Admit(peer, *room) : kClosedOrFull;
}

// Only a slot the user already holds will do. A room found in this process decides by itself; the
// shared directory is asked only about others, and may not give out a free seat.
RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Rejoin& rejoin) {
    if (Room* room = rooms_.Find(rejoin.name)) {
        return room->HasSlotOf(peer.userId) ? Admit(peer, *room) : kNoSlot;
    }
    if (shared_) {
        if (peer.room != nullptr) {
            return kInRoom;
        }
        shared_->Seat(rejoin.name, peer.userId, /*mayTakeFree=*/false,
                      Suspend(peer, wire::NameOf(rejoin),
                              [this, userId = peer.userId](Peer* peer, const auto& place) {
                                  return Seat(peer, userId, wire::NameOf(wire::Rejoin{}), place);
                              }));
        return {};
    }
    return kNoSuchRoom;
}

RoomService::Refusal RoomService::Admit(Peer& peer, Room& room) {
    if (peer.room != nullptr) {
        return kInRoom;
    }
    room.Admit(peer);
    // Comes after the seating, as the newcomer may have taken the last slot, and then the room
    // must no longer be offered.
    rooms_.Refile(room);
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Leave& /*leave*/) {
    if (peer.room == nullptr) {
        return kNotInRoom;
    }
    Release(peer);
    outbox_.Add(peer, wire::Left{});
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, wire::SetRoom& write) {
    if (peer.room == nullptr) {
        return kNotInRoom;
    }
    Room& room = *peer.room;
    const auto bytes =
        RoomBytesAfter(room.options().properties, room.propertyBytes(), write.properties, limits_);
    if (!bytes) {
        return kTooManyProperties;
    }
    // Worked out before the table is moved away below. Only a change to a listed key can alter the
    // offer, so other writes skip the filing.
    const bool offerChanges =
        std::ranges::any_of(room.options().matchmakingKeys,
                            [&](const std::string& key) { return write.properties.Find(key); });
    // Called before the write is applied, so it sees the room's old properties beside the complete
    // changes.
    if (onWrite) {
        onWrite(room, peer.userId, write.properties);
    }
    // The changes go on in the room's broadcast.
    room.SetProperties(std::move(write.properties), *bytes);
    if (offerChanges) {
        rooms_.Refile(room);
    }
    return {};
}

// Allowed outside a room too: the properties stay with the peer. In a room, just the changes are
// passed on to it, once they are merged.
RoomService::Refusal RoomService::Handle(Peer& peer, const wire::SetPlayer& write) {
    if (!BytesAfter(peer.properties, BytesOf(peer.properties), write.properties,
                    limits_.playerProperties, limits_.playerPropertyBytes, limits_)) {
        return kTooManyProperties;
    }
    peer.properties.Merge(write.properties);
    if (peer.room != nullptr) {
        peer.room->SetPlayerProperties(peer, write.properties);
    }
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::CloseRoom& /*close*/) {
    if (peer.room == nullptr) {
        return kNotInRoom;
    }
    peer.room->Close();
    // Takes the room out of the offers, and lets the shared directory know that it is closed.
    rooms_.Refile(*peer.room);
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::SetTtl& ttl) {
    if (peer.room == nullptr) {
        return kNotInRoom;
    }
    if (!IsValid(ttl, limits_)) {
        return "invalid options";
    }
    peer.room->SetTtl(ttl);
    return {};
}

RoomService::Refusal RoomService::Handle(Peer& peer, const wire::Raise& event) {
    if (peer.room == nullptr) {
        return kNotInRoom;
    }
    // An event's text has the same limit as a single property value; one of exactly that size
    // passes.
    if (std::ssize(event.text) > limits_.valueBytes) {
        return "text too large";
    }
    peer.room->Raise(peer, event);
    return {};
}

}  // namespace zidu::server

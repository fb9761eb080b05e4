#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/rooms/peer.h"

namespace zidu::server {

// What a table's entries count for against its limit of bytes: an integer counts as four.
inline std::ptrdiff_t BytesOf(const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::ssize(*text) : std::ptrdiff_t{sizeof(std::int32_t)};
}

inline std::ptrdiff_t BytesOf(const PropertyTable& table) {
    std::ptrdiff_t bytes = 0;
    for (const auto& [key, value] : table) {
        bytes += std::ssize(key) + BytesOf(value);
    }
    return bytes;
}

// A room's members and its table. It tells the members of every change, and checks no limits.
class Room {
public:
    Room(std::string name, RoomOptions options, Outbox& outbox)
        : name_(std::move(name)),
          options_(std::move(options)),
          outbox_(outbox),
          propertyBytes_(BytesOf(options_.properties)) {}

    const std::string& name() const { return name_; }
    const RoomOptions& options() const { return options_; }
    // Of the table, as BytesOf counts them.
    std::ptrdiff_t propertyBytes() const { return propertyBytes_; }
    bool HasSlotOf(const std::string& userId) const;
    bool HasActivePlayer() const { return master_ != 0; }
    bool TakesNewPlayers() const { return open_ && std::ssize(slots_) < options_.maxPlayers; }
    bool IsOpen() const { return open_; }
    // Of the slots, active or not, in the order of their actors.
    std::vector<std::string> UserIds() const;

    // Into the peer's own slot when it has one.
    void Admit(Peer& peer);
    void Release(Peer& peer, Time now);

    // `bytesAfter` is what the table counts once it has taken the changes.
    void SetProperties(PropertyTable changes, std::ptrdiff_t bytesAfter);
    void SetPlayerProperties(const Peer& peer, const PropertyTable& changes);
    void Raise(const Peer& sender, const wire::Raise& event);
    void Close();
    void SetTtl(const wire::SetTtl& ttl);

    // When Expire next has something to do.
    std::optional<Time> NextDeadline() const;
    // Frees the slots whose time is up. False when the room's own is.
    bool Expire(Time now);

private:
    struct Slot {
        RoomPlayer player;
        Peer* peer = nullptr;  // none while inactive
        Time expires{};
    };

    int ActorOf(const Peer& peer) const;
    void Broadcast(const wire::Report& report);

    const std::string name_;
    RoomOptions options_;
    Outbox& outbox_;
    std::ptrdiff_t propertyBytes_;
    std::vector<Slot> slots_;  // by actor number
    int lastActor_ = 0;
    int master_ = 0;  // 0 while nobody is active
    bool open_ = true;
    Time abandonedUntil_{};
};

}  // namespace zidu::server

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/rooms/peer.h"

namespace zidu::server {

// A room's members and its table. It tells the members of every change, and checks no limits.
class Room {
public:
    Room(std::string name, RoomOptions options, Outbox& outbox)
        : name_(std::move(name)), options_(std::move(options)), outbox_(outbox) {}

    const std::string& name() const { return name_; }
    const RoomOptions& options() const { return options_; }
    bool HasSlotOf(const std::string& userId) const;
    bool HasActivePlayer() const { return master_ != 0; }
    bool TakesNewPlayers() const { return open_ && std::ssize(slots_) < options_.maxPlayers; }
    bool IsOpen() const { return open_; }
    // Of the slots, active or not, in the order of their actors.
    std::vector<std::string> UserIds() const;

    // Into the peer's own slot when it has one.
    void Admit(Peer& peer);
    void Release(Peer& peer, Time now);

    void SetProperties(const PropertyTable& changes);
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
    std::vector<Slot> slots_;  // by actor number
    int lastActor_ = 0;
    int master_ = 0;  // 0 while nobody is active
    bool open_ = true;
    Time abandonedUntil_{};
};

}  // namespace zidu::server

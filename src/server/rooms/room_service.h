#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <unordered_map>

#include "server/rooms/directory.h"
#include "server/rooms/identity.h"
#include "server/rooms/server_limits.h"

namespace zidu::server {

// All that the server does, without sockets or a clock: the same calls give the same answers. It
// knows rooms, not cards.
class RoomService {
public:
    RoomService(const Limits& limits, Entropy entropy)
        : limits_(limits), entropy_(std::move(entropy)) {}

    // Before the first link opens: matchmaking then looks among the rooms of every process on the
    // shared directory, and a room that lives elsewhere is answered with a redirect.
    void Share(SharedDirectory& shared) {
        shared_ = &shared;
        rooms_.Share(shared);
    }

    // The link must live until it is told to close, or is reported lost. Rooms are counted by the
    // address too; the clients of a simulation share the empty one.
    void Open(Link& link, Time now, std::string address = {});
    // These three ignore a link that is not open.
    void Receive(Link& link, std::string_view message, Time now);
    // A WebSocket ping or pong. It is no message, so it neither is nor stands in the way of the
    // hello; it counts towards a flood as a message does, and the peer is not silent.
    void Heard(Link& link, Time now);
    void Lose(Link& link, Time now);

    // Drops silent peers and ends times-to-live. Call it a few times a second.
    void Tick(Time now);
    void CloseAll(std::string_view reason, Time now);

    // After the shared directory lost this process's rooms.
    void RestoreShared() {
        if (shared_) {
            rooms_.Restore();
        }
    }

    size_t ConnectionCount() const { return peers_.size(); }
    size_t RoomCount() const { return rooms_.size(); }

    // Hears every write to a room's table as it is applied, in their order, with the user id of
    // the member who wrote it.
    std::function<void(const Room&, std::string_view writer, const PropertyTable& changes)> onWrite;

private:
    // Why a request has no effect; none when it was done.
    using Refusal = std::optional<std::string_view>;
    // The rest of a request once the shared directory has answered; no peer when it is gone.
    using Finish = std::function<Refusal(Peer* peer, const SharedDirectory::Place& place)>;

    // A message, or a control frame when there is none: either shows that the peer is there.
    void Hear(Link& link, std::optional<std::string_view> message, Time now);
    void Spend(Peer& peer, size_t bytes);
    void HandleMessage(Peer& peer, std::string_view message);
    void HandleRequests(Peer& peer, std::vector<wire::Request> requests);
    // Holds the peer's further requests until the answer, which `finish` carries out.
    SharedDirectory::Answer Suspend(Peer& peer, std::string_view request, Finish finish);
    // Into the room of this process that the shared directory seated the peer in, or there.
    Refusal Seat(Peer* peer, const std::string& userId, std::string_view request,
                 const SharedDirectory::Place& place);
    Refusal Handle(Peer& peer, const wire::Hello& hello);
    Refusal Handle(Peer& peer, const wire::Ping& ping);
    Refusal Handle(Peer& peer, const wire::JoinRandom& wanted);
    Refusal Handle(Peer& peer, const wire::Create& create);
    Refusal Handle(Peer& peer, const wire::Join& join);
    Refusal Handle(Peer& peer, const wire::Rejoin& rejoin);
    Refusal Handle(Peer& peer, const wire::Leave& leave);
    // Takes the write's changes.
    Refusal Handle(Peer& peer, wire::SetRoom& write);
    Refusal Handle(Peer& peer, const wire::SetPlayer& write);
    Refusal Handle(Peer& peer, const wire::CloseRoom& close);
    Refusal Handle(Peer& peer, const wire::SetTtl& ttl);
    Refusal Handle(Peer& peer, const wire::Raise& event);

    bool MayCreateRoom(const Peer& peer) const;
    Refusal Admit(Peer& peer, Room& room);
    void Release(Peer& peer);
    void Expel(Peer& peer, std::string_view reason);
    void Forget(Peer& peer);

    const Limits limits_;
    const Entropy entropy_;
    Time now_{};
    std::uint64_t lastSerial_ = 0;
    Outbox outbox_;
    Directory rooms_;
    SharedDirectory* shared_ = nullptr;
    std::list<Peer> peers_;  // the longest silent first; each link knows its own
    std::unordered_map<std::string, Peer*> byUser_;
};

}  // namespace zidu::server

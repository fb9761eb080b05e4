#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "protocol/codec.h"
#include "server/net/allowance.h"
#include "server/net/link.h"

namespace zidu::server {

class Room;

// A connected client.
struct Peer {
    Link& link;
    std::list<Peer>::iterator place;  // among the room service's peers
    std::string address;
    std::uint64_t serial;  // higher for a connection that was opened later
    Time lastHeard;
    Allowance messages;
    Allowance bytes;
    // What waits for it: a message of its own, or one that a broadcast shares with the others.
    wire::Batch unsent;
    std::shared_ptr<const std::string> unsentShared;

    size_t UnsentBytes() const { return unsent.size() + (unsentShared ? unsentShared->size() : 0); }

    std::string userId;  // empty until its hello
    PropertyTable properties;
    Room* room = nullptr;
    // While the shared directory looks for its room, the requests that came after wait here.
    bool waiting = false;
    std::vector<wire::Request> held;
};

// Holds reports back, so that all that one message causes reaches each peer as one message.
class Outbox {
public:
    void Add(Peer& peer, const wire::Report& report) { AddEncoded(peer, wire::Encode(report)); }

    void AddEncoded(Peer& peer, std::string_view report) {
        if (peer.unsentShared) {
            // The broadcast that waits goes first, as an element of the peer's own message.
            const std::string_view shared = *peer.unsentShared;
            peer.unsent.Add(shared.substr(1, shared.size() - 2));
            peer.unsentShared.reset();
        } else if (peer.unsent.empty()) {
            waiting_.push_back(&peer);
        }
        peer.unsent.Add(report);
    }

    // A whole message of one report, "[...]", that each member of a room may be sent as it is.
    void AddShared(Peer& peer, const std::shared_ptr<const std::string>& message) {
        if (peer.unsent.empty() && !peer.unsentShared) {
            waiting_.push_back(&peer);
            peer.unsentShared = message;
        } else {
            const std::string_view text = *message;
            AddEncoded(peer, text.substr(1, text.size() - 2));
        }
    }

    // Forgets what waits for the peer.
    void Discard(Peer& peer) {
        if (!peer.unsent.empty() || peer.unsentShared) {
            peer.unsent.Take();
            peer.unsentShared.reset();
            std::erase(waiting_, &peer);
        }
    }

    void Flush() {
        for (Peer* peer : waiting_) {
            if (peer->unsentShared) {
                peer->link.SendShared(std::exchange(peer->unsentShared, {}));
            } else {
                peer->link.Send(peer->unsent.Take());
            }
        }
        waiting_.clear();
    }

private:
    std::vector<Peer*> waiting_;
};

}  // namespace zidu::server

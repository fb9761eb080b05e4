#pragma once

#include <cstdint>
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
    std::string address;
    std::uint64_t serial;  // higher for a connection that was opened later
    Time lastHeard;
    Allowance messages;
    Allowance bytes;
    wire::Batch unsent;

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
        if (peer.unsent.empty()) {
            waiting_.push_back(&peer);
        }
        peer.unsent.Add(report);
    }

    // Forgets what waits for the peer.
    void Discard(Peer& peer) {
        if (!peer.unsent.empty()) {
            peer.unsent.Take();
            std::erase(waiting_, &peer);
        }
    }

    void Flush() {
        for (Peer* peer : waiting_) {
            peer->link.Send(peer->unsent.Take());
        }
        waiting_.clear();
    }

private:
    std::vector<Peer*> waiting_;
};

}  // namespace zidu::server

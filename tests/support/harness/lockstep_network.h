#pragma once

#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "platform/devices/reachability_probe.h"
#include "platform/engine/owner.h"
#include "platform/rooms/online/room_transport.h"
#include "protocol/messages.h"

namespace zidu {

class Client;
class Simulation;

// The game's real sockets to a real server, in step with a simulation. Virtual time stands still
// until a frame's health checks, handshakes and messages have had all their effects, so a run is
// the same on a fast machine and a busy one.
class LockstepNetwork : private Owner {
public:
    LockstepNetwork(Simulation& simulation, QUrl server);

    // Gives the client a line and a reachability probe, from its next start on: to the network's
    // server, or to another process that shares its rooms.
    void Plug(Client& client);
    void Plug(Client& client, const QUrl& server);

    // Hears every report that reaches a client, with the number of its line from 0, in order.
    std::function<void(size_t line, const wire::Report& report)> onReport;

private:
    class Line;

    void Step();

    Simulation& simulation_;
    const QUrl server_;
    std::vector<std::shared_ptr<Line>> lines_;
};

// These run Qt's event loop for as long as it takes.
RoomTransport::Arrival AwaitArrival(RoomTransport& transport);
bool AwaitAnswer(ReachabilityProbe& probe);

}  // namespace zidu

#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/devices/reachability_probe.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/random.h"
#include "platform/rooms/online/room_transport.h"
#include "server/rooms/room_service.h"

namespace zidu {

class Client;
class Simulation;
class VirtualLine;

// The real room logic, and lines to it that run on virtual time. To play online:
//
//     VirtualNetwork network(simulation);
//     network.Plug(player);  // before it is launched; the same for each further client
//
// Lines may outlive the network, and are dead from then on.
class VirtualNetwork : private Lifetime {
public:
    explicit VirtualNetwork(Simulation& simulation, const server::Limits& limits = {});
    ~VirtualNetwork();

    // Gives the client a line and a reachability probe, from its next start on.
    VirtualLine& Plug(Client& client);
    std::shared_ptr<VirtualLine> AddLine();

    Seconds Now() const;

    Seconds roundTrip{};
    // Each way, a message takes up to this much longer. None overtakes another.
    Seconds jitter{};
    server::RoomService service;

private:
    friend class VirtualLine;
    struct Pipe;

    void Step();

    Simulation& simulation_;
    Random random_;
    std::multimap<Seconds, std::function<void()>> underWay_;
    std::vector<std::shared_ptr<Pipe>> pipes_;  // the service may still hold any of them
};

// One device's way to the network.
class VirtualLine final : public RoomTransport, public ReachabilityProbe {
public:
    explicit VirtualLine(VirtualNetwork& network) : network_(network), alive_(network.token()) {}
    ~VirtualLine() override { Close(); }

    // A silent drop: the open connection carries nothing more, and neither end is told.
    void Sever();
    bool IsSevered() const;

    std::string Address() const override { return "virtual"; }
    Seconds Now() const override;
    void Send(const std::string& message) override;
    void Check(Answer answer) override { answer(reachable); }

    // While false, the probe says so and a new connection gets no answer.
    bool reachable = true;
    // How far this device's clock is ahead of the server's.
    Seconds clockOffset = 1000s;
    int messagesSent = 0;

private:
    friend struct VirtualNetwork::Pipe;

    void Connect() override;
    void Disconnect() override;

    VirtualNetwork& network_;
    const Lifetime::Token alive_;
    std::weak_ptr<VirtualNetwork::Pipe> pipe_;
};

}  // namespace zidu

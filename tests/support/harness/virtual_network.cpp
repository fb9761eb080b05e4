/*
 * Connects clients to the room service through queued deliveries on the simulation's clock.
 * Connecting a line creates a Pipe, which the service sees as its link; both directions pass
 * through Carry, which puts a callback into underWay_ under its arrival time. Step runs what is
 * due before each frame's clients and then ticks the service. Lines hold their pipe weakly, while
 * the network keeps every pipe for as long as it lives, so callbacks and the service can refer to
 * one by plain reference.
 */
#include "support/harness/virtual_network.h"

#include "support/harness/client.h"

namespace zidu {

using Kind = RoomTransport::Arrival::Kind;

// One connection.
struct VirtualNetwork::Pipe final : server::Link {
    Pipe(VirtualNetwork& home, VirtualLine& caller) : network(home), line(&caller) {}

    void Send(std::string message) override { ToClient(Kind::Message, std::move(message)); }
    void Close(std::string_view reason) override { ToClient(Kind::Lost, std::string(reason)); }

    void ToClient(Kind kind, std::string text = {}) {
        Carry(lastToClient, [this, kind, text = std::move(text)] {
            // Checked on arrival, so whatever was still on its way when the line hung up is
            // dropped.
            if (line != nullptr) {
                line->Arrive(kind, text);
            }
        });
    }

    void ToServer(std::function<void()> arrive) { Carry(lastToServer, std::move(arrive)); }

    void Carry(Seconds& last, std::function<void()> arrive) {
        const Seconds delay = network.roundTrip / 2 + network.jitter * network.random_.Real();
        // Keeps the order within one direction. With a round trip of 100 ms and 20 ms of jitter, a
        // message sent at 1.000 s may be due at 1.070 s; one sent at 1.010 s and due at 1.060 s is
        // held back to 1.070 s. Equal times keep their order of insertion.
        last = std::max(last, network.Now() + delay);
        network.underWay_.emplace(last, [this, arrive = std::move(arrive)] {
            // Severing therefore also loses the messages already under way.
            if (!severed) {
                arrive();
            }
        });
    }

    VirtualNetwork& network;
    VirtualLine* line;  // none once it has hung up
    bool severed = false;
    Seconds lastToClient{};
    Seconds lastToServer{};
};

VirtualNetwork::VirtualNetwork(Simulation& simulation, const server::Limits& limits)
    : service(limits, [this] { return random_.Bits(); }),
      simulation_(simulation),
      random_(simulation.random.Bits()) {
    simulation.onStep.Subscribe(*this, [this] { Step(); });
}

VirtualNetwork::~VirtualNetwork() = default;

VirtualLine& VirtualNetwork::Plug(Client& client) {
    const auto line = AddLine();
    client.options.roomTransport = line;
    client.options.reachability = line;
    return *line;
}

std::shared_ptr<VirtualLine> VirtualNetwork::AddLine() {
    return std::make_shared<VirtualLine>(*this);
}

Seconds VirtualNetwork::Now() const { return simulation_.Elapsed(); }

void VirtualNetwork::Step() {
    // Half a round trip of 100 ms is three frames, whatever the rounding.
    const Seconds due = Now() + 1us;
    while (!underWay_.empty() && underWay_.begin()->first <= due) {
        // Taken out before it is called, since a delivery may queue more. An answer that is due at
        // once, as with no round trip, is delivered in this same loop.
        underWay_.extract(underWay_.begin()).mapped()();
    }
    service.Tick(Now());
}

void VirtualLine::Sever() {
    if (const auto pipe = pipe_.lock()) {
        pipe->severed = true;
    }
}

bool VirtualLine::IsSevered() const {
    const auto pipe = pipe_.lock();
    return pipe != nullptr && pipe->severed;
}

// Once the network is gone its clock must not be read, and the time stands still at the offset.
Seconds VirtualLine::Now() const { return clockOffset + (alive_.expired() ? 0s : network_.Now()); }

void VirtualLine::Connect() {
    if (alive_.expired()) {
        return;
    }
    const auto pipe = std::make_shared<VirtualNetwork::Pipe>(network_, *this);
    pipe_ = network_.pipes_.emplace_back(pipe);
    // Reachability is read here alone: changing it later does not affect a connection that is
    // already open.
    pipe->severed = !reachable;
    pipe->ToServer([&network = network_, &link = *pipe] {
        network.service.Open(link, network.Now());
        link.ToClient(Kind::Opened);
    });
}

void VirtualLine::Send(const std::string& message) {
    // Without a connection the message is dropped and not counted. One sent into a severed pipe
    // still counts.
    if (const auto pipe = pipe_.lock()) {
        ++messagesSent;
        pipe->ToServer([&network = network_, &link = *pipe, message] {
            network.service.Receive(link, message, network.Now());
        });
    }
}

void VirtualLine::Disconnect() {
    // The line stops hearing at once, but the service learns of the loss after the usual delay, or
    // not at all if the pipe was severed.
    if (const auto pipe = std::exchange(pipe_, {}).lock()) {
        pipe->line = nullptr;
        pipe->ToServer(
            [&network = network_, &link = *pipe] { network.service.Lose(link, network.Now()); });
    }
}

}  // namespace zidu

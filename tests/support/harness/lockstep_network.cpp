/*
 * Holds clients' traffic back until the simulation steps, then blocks in Qt's event loop until the
 * server's answers are in. A client talks to its Line, which only queues checks, connects and
 * messages. Each step has every Line in turn carry out its queue; if one of them sent something,
 * all of them then read up to the pong of a ping of their own. What they read passes through
 * Forward(), which edits the pongs, shows the reports to the observer and hands them to the
 * client.
 */
#include "support/harness/lockstep_network.h"

#include <QCoreApplication>

#include "platform/devices/health_probe.h"
#include "platform/rooms/online/web_socket_transport.h"
#include "protocol/codec.h"
#include "support/harness/client.h"
#include "support/harness/patience.h"
#include "support/harness/simulation.h"

namespace zidu {

class LockstepNetwork::Line final : public RoomTransport, public ReachabilityProbe {
public:
    Line(const Simulation& simulation, const QUrl& server,
         std::function<void(const wire::Report&)> observe)
        : simulation_(simulation),
          observe_(std::move(observe)),
          socket_(server),
          probe_(server, kPatience) {}

    std::string Address() const override { return socket_.Address(); }
    // Virtual time, which does not move while a step waits for the server.
    Seconds Now() const override { return simulation_.Elapsed(); }
    void Send(const std::string& message) override { unsent_.push_back(message); }
    void Check(Answer answer) override { checks_.push_back(std::move(answer)); }

    // Does what the client asked for in its last frame. True when it had the server act.
    bool CarryOut() {
        // The list is emptied before the answers go out, so a check asked for from within an
        // answer waits for the next step instead of changing the list under the loop.
        for (const Answer& answer : std::exchange(checks_, {})) {
            answer(AwaitAnswer(probe_));
        }
        if (std::exchange(opening_, false)) {
            if (movedTo()) {
                socket_.OpenAt(*movedTo());
            } else {
                socket_.Open();
            }
            const Arrival outcome = AwaitArrival(socket_);
            Arrive(outcome.kind, outcome.text);
        }
        // A handshake alone does not count as having the server act, so it makes no other line
        // catch up.
        if (unsent_.empty()) {
            return false;
        }
        SendUnsent();
        greeted_ = true;
        // Reading up to the pong here, before the next line sends, fixes the order in which the
        // server sees the clients' messages.
        CatchUp();
        return true;
    }

    // The server answers in order, so all that it has for this client comes before the pong.
    void CatchUp() {
        if (!greeted_) {
            return;
        }
        // The pong repeats the ping's number, which tells this one from the pongs the client asked
        // for.
        socket_.Send("[" + wire::Encode(wire::Ping{kMarker}) + "]");
        while (Forward(AwaitArrival(socket_))) {
        }
    }

private:
    static constexpr double kMarker = -1;  // no client's clock reads that

    void Connect() override { opening_ = true; }
    void Disconnect() override {
        // Messages queued in the same frame still go out before the close.
        SendUnsent();
        socket_.Close();
        // With greeted_ cleared, CatchUp() sends no ping on the closed socket and waits for no
        // pong.
        opening_ = greeted_ = false;
    }

    void SendUnsent() {
        for (const std::string& message : std::exchange(unsent_, {})) {
            socket_.Send(message);
        }
    }

    // False when there is no more to wait for.
    bool Forward(const Arrival& arrival) {
        // No pong will come on a lost connection, so this ends the wait in CatchUp() too.
        if (arrival.kind == Arrival::Kind::Lost) {
            greeted_ = false;
            Arrive(arrival.kind, arrival.text);
            return false;
        }
        wire::Batch reports;
        bool caughtUp = false;
        for (wire::Report& report : wire::DecodeReports(arrival.text)) {
            if (auto* pong = std::get_if<wire::Pong>(&report)) {
                // It comes with what it waited behind when a request waited for the rooms'
                // shared directory.
                if (pong->sent == kMarker) {
                    // The marker is kept from the client, which never sent that ping, but the rest
                    // of its batch still goes through.
                    caughtUp = true;
                    continue;
                }
                // Turn timers start from the shared clock, which must keep the frames' pace.
                pong->time = Now().count();
            }
            observe_(report);
            reports.Add(wire::Encode(report));
        }
        // A batch that held only the marker is empty by now and does not arrive at all. One with a
        // report and the marker arrives as the report alone.
        if (!reports.empty()) {
            Arrive(arrival.kind, reports.Take());
        }
        return !caughtUp;
    }

    const Simulation& simulation_;
    const std::function<void(const wire::Report&)> observe_;
    WebSocketTransport socket_;
    HealthProbe probe_;
    std::vector<Answer> checks_;
    std::vector<std::string> unsent_;
    bool opening_ = false;
    bool greeted_ = false;  // the server takes no ping before a hello
};

LockstepNetwork::LockstepNetwork(Simulation& simulation, QUrl server)
    : simulation_(simulation), server_(std::move(server)) {
    simulation.onStep.Subscribe(*this, [this] { Step(); });
}

void LockstepNetwork::Plug(Client& client) { Plug(client, server_); }

void LockstepNetwork::Plug(Client& client, const QUrl& server) {
    const auto& line = lines_.emplace_back(std::make_shared<Line>(
        simulation_, server, [this, number = lines_.size()](const wire::Report& report) {
            if (onReport) {
                onReport(number, report);
            }
        }));
    // One object serves as both transport and probe, so the client's checks and messages meet in
    // the same queue.
    client.options.roomTransport = line;
    client.options.reachability = line;
}

void LockstepNetwork::Step() {
    bool serverActed = false;
    for (const auto& line : lines_) {
        serverActed |= line->CarryOut();
    }
    if (serverActed) {
        for (const auto& line : lines_) {
            line->CatchUp();
        }
    }
}

RoomTransport::Arrival AwaitArrival(RoomTransport& transport) {
    // Polls before it waits, since an arrival that is already there might be followed by no event
    // to wake the loop.
    for (;; QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents)) {
        if (auto arrival = transport.Poll()) {
            return std::move(*arrival);
        }
    }
}

bool AwaitAnswer(ReachabilityProbe& probe) {
    std::optional<bool> answer;
    probe.Check([&](bool reachable) { answer = reachable; });
    // The probe may answer within Check() itself, and then nothing is waited for. The callback
    // writes to a local, so this must not return before it has run.
    while (!answer) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return *answer;
}

}  // namespace zidu

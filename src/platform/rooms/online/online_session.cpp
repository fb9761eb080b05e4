/*
 * Runs a connection to a room server on the engine's receive and flush events: Receive handles
 * what has arrived, and Flush sends what Ask has queued. The state moves from Opening to Greeting
 * when the transport opens, and to Connected with the server's Welcome. Lose and Disconnect both
 * clear the session through Drop, but Lose reports at once while Disconnect leaves its events for
 * the next Receive.
 */
#include "platform/rooms/online/online_session.h"

#include "platform/engine/engine.h"
#include "platform/rooms/online/identity_file.h"

namespace zidu {

OnlineSession::OnlineSession(RoomEvents& events, std::shared_ptr<RoomTransport> transport)
    : events_(events), transport_(std::move(transport)) {
    Engine& engine = Engine::Current();
    engine.onReceive.Subscribe(*this, [this] { Receive(); });
    engine.onFlush.Subscribe(*this, [this] { Flush(); });
}

void OnlineSession::Connect() {
    // Sends what is still queued, such as a Leave, over the old connection before Drop discards
    // it.
    Flush();
    Drop();
    state_ = State::Opening;
    clock_ = {};
    lastHeard_ = transport_->Now();
    transport_->Open();
}

void OnlineSession::Disconnect() {
    if (!IsConnected()) {
        return;
    }
    // With leaving_ set, the server's Left can no longer arrive, so its event is owed here.
    if (room_ || leaving_) {
        owedEvents_.emplace_back([this] { events_.onLeftRoom.Raise(); });
    }
    owedEvents_.emplace_back(
        [this] { events_.onDisconnected.Raise(DisconnectCause::DisconnectByClientLogic); });
    Flush();
    Drop();
}

void OnlineSession::JoinRandomRoom(const PropertyTable& expected, int maxPlayers) {
    Ask(wire::JoinRandom{expected, maxPlayers});
}

void OnlineSession::CreateRoom(const std::string& name, const RoomOptions& options) {
    Ask(wire::Create{name, options});
}

void OnlineSession::LeaveRoom() {
    if (room_) {
        Ask(wire::Leave{});
        // The room is gone at once, but onLeftRoom waits for the server's answer; leaving_ marks
        // it as outstanding.
        room_.reset();
        leaving_ = true;
    }
}

bool OnlineSession::IsMasterClient() const {
    return room_ && room_->masterActorNumber == player_.actorNumber;
}

void OnlineSession::SetRoomProperties(const PropertyTable& changes) {
    AskInRoom(wire::SetRoom{changes});
}

void OnlineSession::SetPlayerProperties(const PropertyTable& changes) {
    // Merged even when Ask drops the request, because Greet sends the whole table on the next
    // connection.
    player_.properties.Merge(changes);
    Ask(wire::SetPlayer{changes});
}

void OnlineSession::SetRoomTtl(int playerTtl, int emptyRoomTtl) {
    AskInRoom(wire::SetTtl{playerTtl, emptyRoomTtl});
}

void OnlineSession::RaiseEvent(int code, const std::string& text) {
    AskInRoom(wire::Raise{code, text});
}

void OnlineSession::Ask(const wire::Request& request) {
    // Relies on the order of the State values: requests are accepted from Greeting on.
    if (state_ >= State::Greeting) {
        unsent_.Add(wire::Encode(request));
    }
}

void OnlineSession::AskInRoom(const wire::Request& request) {
    if (room_) {
        Ask(request);
    }
}

void OnlineSession::Flush() {
    if (state_ < State::Greeting) {
        return;
    }
    if (const Seconds now = transport_->Now(); now - lastPing_ >= wire::kHeartbeat) {
        lastPing_ = now;
        // Queued before the batch is taken below, so the ping leaves in this flush.
        Ask(wire::Ping{now.count()});
    }
    if (!unsent_.empty()) {
        transport_->Send(unsent_.Take());
    }
}

void OnlineSession::Receive() {
    // Emptied first, so a listener that disconnects again adds to a fresh list and not to the one
    // being walked.
    for (const auto& raise : std::exchange(owedEvents_, {})) {
        raise();
    }
    if (!IsConnected()) {
        return;
    }
    using Kind = RoomTransport::Arrival::Kind;
    while (const auto arrival = transport_->Poll()) {
        lastHeard_ = arrival->at;
        switch (arrival->kind) {
            case Kind::Opened: Greet(); break;
            case Kind::Message: Read(arrival->text); break;
            case Kind::Lost:
                Lose(state_ == State::Connected ? DisconnectCause::Exception
                                                : DisconnectCause::ExceptionOnConnect,
                     arrival->text);
                break;
        }
    }
    const Seconds now = transport_->Now();
    frameTime_ = clock_.At(now);
    // Checked after polling, so messages that waited through a long frame still count as heard.
    if (IsConnected() && now - lastHeard_ > wire::kMaxSilence) {
        Lose(DisconnectCause::ClientTimeout, "no answer");
    }
}

void OnlineSession::Greet() {
    state_ = State::Greeting;
    Ask(HelloFor(transport_->Address(), player_.userId));
    Ask(wire::SetPlayer{player_.properties});
    // The first ping goes along, so the shared clock is right before any room is joined.
    lastPing_ = transport_->Now() - 2 * wire::kHeartbeat;
}

void OnlineSession::Read(const std::string& message) {
    try {
        for (const wire::Report& report : wire::DecodeReports(message)) {
            // A listener may have disconnected.
            if (state_ >= State::Greeting) {
                ApplyAny(report);
            }
        }
    } catch (const wire::Violation& violation) {
        // Comes from the decoding or from a report that does not fit the room.
        Lose(DisconnectCause::Exception, violation.what());
    }
}

void OnlineSession::Lose(DisconnectCause cause, std::string_view why) {
    Log::Warning("No connection to {}: {}", transport_->Address(), why);
    // Precedes the event, so that a listener can call Connect at once without its new attempt
    // being dropped.
    Drop();
    events_.onDisconnected.Raise(cause);
}

// Leaves owedEvents_ and player_ alone: Disconnect's events must outlive it, and the next greeting
// needs the player.
void OnlineSession::Drop() {
    transport_->Close();
    state_ = State::Disconnected;
    room_.reset();
    leaving_ = false;
    following_.reset();
    unsent_ = {};
}

}  // namespace zidu

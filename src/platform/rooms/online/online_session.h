#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/owner.h"
#include "platform/rooms/online/room_transport.h"
#include "platform/rooms/online/shared_clock.h"
#include "platform/rooms/room_session.h"
#include "protocol/codec.h"

namespace zidu {

// The room operations, carried out by the room service. A frame's requests leave as one message at
// its end, and every event is raised at the start of a frame.
class OnlineSession final : public RoomSession, private Owner {
public:
    OnlineSession(RoomEvents& events, std::shared_ptr<RoomTransport> transport);
    ~OnlineSession() override { transport_->Close(); }

    void SetUserId(std::string userId) override { player_.userId = std::move(userId); }
    void Connect() override;
    void Disconnect() override;
    bool IsConnected() const override { return state_ != State::Disconnected; }

    void JoinRandomRoom(const PropertyTable& expected, int maxPlayers) override;
    void CreateRoom(const std::string& name, const RoomOptions& options) override;
    void JoinRoom(const std::string& name) override { Ask(wire::Join{name}); }
    void RejoinRoom(const std::string& name) override { Ask(wire::Rejoin{name}); }
    void LeaveRoom() override;

    const Room* CurrentRoom() const override { return room_ ? &*room_ : nullptr; }
    const RoomPlayer& LocalPlayer() const override { return player_; }
    bool IsMasterClient() const override;
    double Time() const override { return frameTime_.count(); }

    void SetRoomProperties(const PropertyTable& changes) override;
    void SetPlayerProperties(const PropertyTable& changes) override;
    void CloseRoom() override { AskInRoom(wire::CloseRoom{}); }
    void SetRoomTtl(int playerTtl, int emptyRoomTtl) override;
    void RaiseEvent(int code, const std::string& text) override;

private:
    enum class State { Disconnected, Opening, Greeting, Connected };

    void Ask(const wire::Request& request);
    void AskInRoom(const wire::Request& request);
    void Flush();
    void Receive();
    void Greet();
    void Read(const std::string& message);
    void Lose(DisconnectCause cause, std::string_view why);
    void Drop();

    // In online_reports.cpp.
    void Apply(const wire::Welcome& welcome);
    void Apply(const wire::Pong& pong);
    void Apply(const wire::Joined& joined);
    void Apply(const wire::Left& left);
    void Apply(const wire::Refused& refused);
    void Apply(const wire::Error& error);
    void Apply(const wire::Redirect& redirect);
    void Apply(Room& room, const wire::PlayerEntered& entered);
    void Apply(Room& room, const wire::PlayerLeft& left);
    void Apply(Room& room, const wire::SlotExpired& expired);
    void Apply(Room& room, const wire::MasterChanged& changed);
    void Apply(Room& room, const wire::RoomChanged& changed);
    void Apply(Room& room, const wire::PlayerChanged& changed);
    void Apply(Room& room, const wire::RoomClosed& closed);
    void Apply(Room& room, const wire::Raised& raised);
    void ApplyAny(const wire::Report& report);

    RoomEvents& events_;
    const std::shared_ptr<RoomTransport> transport_;
    State state_ = State::Disconnected;
    RoomPlayer player_;
    std::optional<Room> room_;
    bool leaving_ = false;
    // A room on another process of the server, to be joined once connected there.
    struct Following {
        std::string request;  // the op that found it there
        std::string name;
    };
    std::optional<Following> following_;
    wire::Batch unsent_;
    // What the game caused itself and is to hear of in the next frame.
    std::vector<std::function<void()>> owedEvents_;

    SharedClock clock_;
    Seconds frameTime_{};
    Seconds lastHeard_{};
    Seconds lastPing_{};
};

}  // namespace zidu

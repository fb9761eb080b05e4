#pragma once

#include <functional>
#include <optional>

#include "platform/rooms/room_session.h"

namespace zidu {

// Offline mode: a room for one on this device. Every way of asking for a room opens a new one.
class LocalRoom final : public RoomSession {
public:
    // Hears each write to the room's properties, in the order applied, before the game does.
    using Observer = std::function<void(const PropertyTable&)>;

    LocalRoom(RoomEvents& events, Observer observer)
        : events_(events), observer_(std::move(observer)) {}

    // Disconnects without reporting it.
    void Stop();

    void SetUserId(std::string userId) override { player_.userId = std::move(userId); }
    void Connect() override;
    void Disconnect() override;
    bool IsConnected() const override { return connected_; }

    void JoinRandomRoom(const PropertyTable& expected, int maxPlayers) override;
    void CreateRoom(const std::string& name, const RoomOptions& options) override;
    void JoinRoom(const std::string& name) override { CreateRoom(name, {}); }
    void RejoinRoom(const std::string& name) override { CreateRoom(name, {}); }
    void LeaveRoom() override;

    const Room* CurrentRoom() const override { return room_ ? &*room_ : nullptr; }
    const RoomPlayer& LocalPlayer() const override { return player_; }
    bool IsMasterClient() const override { return connected_; }
    double Time() const override;

    void SetRoomProperties(const PropertyTable& changes) override;
    void SetPlayerProperties(const PropertyTable& changes) override;
    void CloseRoom() override;
    void SetRoomTtl(int, int) override {}
    void RaiseEvent(int code, const std::string& text) override;

private:
    RoomEvents& events_;
    Observer observer_;
    RoomPlayer player_{.actorNumber = 1};
    std::optional<Room> room_;
    bool connected_ = false;
};

}  // namespace zidu

#pragma once

#include <memory>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/rooms/local_room.h"
#include "platform/rooms/room_session.h"

namespace zidu {

// The client of the room service. Online, its events come at the start of a frame, and the room's
// table changes only when a write is reported back. In offline mode it holds a local room, a write
// shows at once, and every event is raised inside the call that caused it.
//
// RoomSession describes the operations.
class RoomClient final : public Singleton<RoomClient>, public RoomEvents, private Owner {
public:
    explicit RoomClient(LocalRoom::Observer localWrites = {});

    // The session reports to this client's events. Without one, every Connect() fails.
    void SetOnlineSession(std::unique_ptr<RoomSession> session) { online_ = std::move(session); }

    // Each of the two ends the other mode.
    void Connect();
    void EnterOfflineMode();
    bool IsOffline() const { return local_.IsConnected(); }

    // These two hold in either mode, and outside a room.
    void SetUserId(const std::string& userId);
    void SetPlayerProperties(const PropertyTable& changes);

    void Disconnect() { session().Disconnect(); }
    bool IsConnected() const { return session().IsConnected(); }

    void JoinRandomRoom(const PropertyTable& expected, int maxPlayers) {
        session().JoinRandomRoom(expected, maxPlayers);
    }
    void CreateRoom(const std::string& name, const RoomOptions& options) {
        session().CreateRoom(name, options);
    }
    void JoinRoom(const std::string& name) { session().JoinRoom(name); }
    void RejoinRoom(const std::string& name) { session().RejoinRoom(name); }
    void LeaveRoom() { session().LeaveRoom(); }

    const Room* CurrentRoom() const { return session().CurrentRoom(); }
    const RoomPlayer& LocalPlayer() const { return session().LocalPlayer(); }
    bool IsMasterClient() const { return session().IsMasterClient(); }
    double Time() const { return session().Time(); }

    void SetRoomProperties(const PropertyTable& changes) { session().SetRoomProperties(changes); }
    void CloseRoom() { session().CloseRoom(); }
    void SetRoomTtl(int playerTtl, int emptyRoomTtl) {
        session().SetRoomTtl(playerTtl, emptyRoomTtl);
    }
    void RaiseEvent(int code, const std::string& text) { session().RaiseEvent(code, text); }

private:
    RoomSession& session() { return IsOffline() || !online_ ? local_ : *online_; }
    const RoomSession& session() const { return const_cast<RoomClient*>(this)->session(); }

    LocalRoom local_;
    std::unique_ptr<RoomSession> online_;
};

}  // namespace zidu

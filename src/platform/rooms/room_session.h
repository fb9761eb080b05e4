#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/rooms/room.h"

namespace zidu {

// What a session reports.
struct RoomEvents {
    Event<> onConnectedToMaster;
    Event<DisconnectCause> onDisconnected;
    Event<> onCreatedRoom;
    Event<const std::string&> onCreateRoomFailed;
    Event<> onJoinedRoom;
    Event<const std::string&> onJoinRoomFailed;
    Event<const std::string&> onJoinRandomFailed;
    Event<> onLeftRoom;
    Event<const RoomPlayer&> onPlayerEnteredRoom;
    Event<const RoomPlayer&> onPlayerLeftRoom;
    Event<const RoomPlayer&> onMasterClientSwitched;
    Event<const PropertyTable&> onRoomPropertiesChanged;
    Event<const RoomPlayer&, const PropertyTable&> onPlayerPropertiesChanged;
    Event<int /*code*/, const std::string& /*text*/, int /*senderActorNumber*/> onRoomEvent;
};

// The room operations, carried out on this device or by the room service.
class RoomSession {
public:
    virtual ~RoomSession() = default;

    // The id to connect under; without one the service assigns it.
    virtual void SetUserId(std::string userId) = 0;
    virtual void Connect() = 0;
    // Does nothing when there is neither a connection nor an attempt at one.
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    virtual void JoinRandomRoom(const PropertyTable& expected, int maxPlayers) = 0;
    virtual void CreateRoom(const std::string& name, const RoomOptions& options) = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    virtual void RejoinRoom(const std::string& name) = 0;
    // The room keeps the slot for its player time-to-live.
    virtual void LeaveRoom() = 0;

    // None outside a room. Do not keep the pointer beyond the current step.
    virtual const Room* CurrentRoom() const = 0;
    virtual const RoomPlayer& LocalPlayer() const = 0;
    virtual bool IsMasterClient() const = 0;
    // The clock that the room's members share, in seconds.
    virtual double Time() const = 0;

    virtual void SetRoomProperties(const PropertyTable& changes) = 0;
    virtual void SetPlayerProperties(const PropertyTable& changes) = 0;
    virtual void CloseRoom() = 0;
    virtual void SetRoomTtl(int playerTtl, int emptyRoomTtl) = 0;
    // Reaches every member, the sender included.
    virtual void RaiseEvent(int code, const std::string& text) = 0;
};

}  // namespace zidu

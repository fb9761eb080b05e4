#pragma once

#include <string>

#include "platform/engine/singleton.h"
#include "platform/rooms/room_client.h"
#include "shell/contexts.h"

namespace zidu {

// The game's way into its room: the writes, and what decides which room that is.
class PhotonService : public Singleton<PhotonService>, private Owner, private WorldAccess {
public:
    PhotonService();

    // Does nothing outside a room. Online the writer hears of the change twice: from the room, and
    // from an echo that keeps its own table moving on a slow link.
    void setRoomProperties(RoomKey key, std::string value);
    void setPlayerProperties(Key<RoomPlayer> key, std::string value);

    // Both the filter of a random join and the first properties of a new room.
    PropertyTable GetRoomPropertyForJoinRoom() const;
    // How many people complete a room of the selected map.
    int ExpectedRoomSize() const;
    void CreateRoom();
    // Goes back into the room of the interrupted match.
    void Reconnect();

private:
    void Report(const PropertyTable& changes);
    void ReportLater(const PropertyTable& changes);
    CoreEntity SelectedMapEntity() const;

    RoomClient& client_ = RoomClient::instance();
    Owner pendingReports_;
};

}  // namespace zidu

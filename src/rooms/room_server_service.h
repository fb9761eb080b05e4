#pragma once

#include <deque>
#include <string>

#include "platform/engine/singleton.h"
#include "platform/rooms/room_client.h"
#include "rooms/latest_properties.h"
#include "shell/contexts.h"

namespace zidu {

// The game's way into its room: the writes, and what decides which room that is.
class RoomServerService : public Singleton<RoomServerService>, private Owner, private WorldAccess {
public:
    RoomServerService();

    // Does nothing outside a room. Online the writer hears of the change twice: from the room, and
    // from an echo that keeps its own table moving on a slow link.
    void SetRoomProperties(RoomKey key, std::string value);
    void SetPlayerProperties(Key<RoomPlayer> key, std::string value);

    // The current room's table with this client's own writes already in it.
    const PropertyTable& LatestRoomProperties() const { return latest_.table(); }
    // Changes whenever that table may have.
    std::uint64_t revision() const { return revision_; }
    // Whether a write of this client has yet to reach its own readers.
    bool HasUnreadWrites() const { return unreadWrites_ > 0; }
    // Whether changes of the room wait behind unread ones, and so are not yet in its table.
    bool HasHeldChanges() const { return !held_.empty(); }

    // Both the filter of a random join and the first properties of a new room.
    PropertyTable GetRoomPropertyForJoinRoom() const;
    // How many people complete a room of the selected map.
    int ExpectedRoomSize() const;
    void CreateRoom();
    // Goes back into the room of the interrupted match.
    void Reconnect();

private:
    // A key that changes twice before the reader has run would be read only at its second value,
    // and a card played and gathered in one frame would never be seen on the table. So a change of
    // the room waits for the next frame while one that it overwrites is unread, and the changes
    // after it wait behind it.
    void Take(const PropertyTable& changes);
    bool IsUnread(const PropertyTable& changes) const;
    void ReleaseHeld();
    void Report(const PropertyTable& changes);
    void ReportLater(const PropertyTable& changes);
    CoreEntity SelectedMapEntity() const;

    RoomClient& client_ = RoomClient::instance();
    Owner pendingReports_;
    std::deque<PropertyTable> held_;
    Tween release_;
    int unreadWrites_ = 0;
    LatestProperties latest_;
    std::uint64_t revision_ = 0;
};

}  // namespace zidu

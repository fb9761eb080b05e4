#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/contexts.h"
#include "shell/seat.h"

namespace zidu {

// A seat record: the public profile of a seat's occupant.
struct RoomPlayerPropertyData {
    std::string avatar;
    std::string frame;
    std::string bakCard;
    std::string name;
    std::string userid;
};

namespace RoomPlayerPropertyExtension {

// The local person's record, as worn now.
RoomPlayerPropertyData LocalRecord(std::string_view userId);
// The JSON of the local person's record, and of a bot's with a random profile.
std::string GetPlayerPropertiesInRoomProperty(std::string_view userId);
std::string GetNewBotPlayerPropertiesInRoomProperty(std::string_view userId);

// These write the seat's key and then its record.
void SeatLocalPerson(int seat, const std::string& userId);
void SeatBot(int seat);

// The current room's record of that occupant. Broken records are logged and passed over.
std::optional<RoomPlayerPropertyData> FindSeatRecord(std::string_view userId);
// The screen slot that shows the occupant, or none.
Seat* FindSeat(std::string_view userId);
void ShowProfile(Seat& seat, const RoomPlayerPropertyData& record);

// Binds a person's screen slot to an entity and shows the profile, once the record is there.
void SetSpotValues(std::string_view requestedUserId);
// The entity that is to carry the occupant's Spot. None when it is their player entity already, or
// no slot shows them.
GameEntity GetSpotEntity(std::string_view userid);

}  // namespace RoomPlayerPropertyExtension

}  // namespace zidu

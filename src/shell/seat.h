#pragma once

#include <string>

namespace zidu {

// One of the four screen slots, as the layers below the table see it. It outlives the game world:
// what it shows stays until it is cleared or set again. table/seats/spot.h has the whole of it.
class ISeat {
public:
    virtual ~ISeat() = default;

    virtual void SetName(const std::string& value) = 0;
    // These take catalog keys; an unknown one shows the default item.
    virtual void SetAvatar(const std::string& key) = 0;
    virtual void SetFrame(const std::string& key) = 0;
    virtual void SetBackCard(const std::string& key) = 0;
    // Forgets the seat and its occupant, and leaves what the table shows.
    virtual void ClearSpot() = 0;

    // The occupant and the seat shown, 1 to 4; empty and 0 while the slot is free.
    std::string UserId;
    int SpotId = 0;
    // As last set.
    std::string BakCard = "backCard_1";
    std::string Name = "GuestPlayer";
};

}  // namespace zidu

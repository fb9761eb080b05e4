#pragma once

#include <string>

#include "shell/nickname.h"

namespace zidu {

// One of the four places on the screen, as the layers below the table know it. It lives as long as
// the main scene, so it keeps its occupant and profile through a reset of the game world.
class Seat {
public:
    virtual ~Seat() = default;

    virtual void SetName(const std::string& value) = 0;
    // These take catalog keys.
    virtual void SetAvatar(const std::string& key) = 0;
    virtual void SetFrame(const std::string& key) = 0;
    virtual void SetBackCard(const std::string& key) = 0;
    // Forgets the seat and its occupant, and leaves what the table shows.
    virtual void ClearSpot() = 0;

    // The occupant and the seat shown; "" and 0 while it is empty.
    std::string userId;
    int spotId = 0;
    // As last set.
    std::string bakCard = "backCard_1";
    std::string Name{kDefaultSeatName};
};

}  // namespace zidu

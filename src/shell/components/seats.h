#pragma once

#include <string>
#include <vector>

#include "shell/component.h"
#include "shell/seat.h"

namespace zidu {

class Seat;

// The screen slot of a player entity. SpotOf() in table/seats/spot.h gives its piles and widgets.
struct Spot : GameComponent<> {
    Seat* value = nullptr;
};
// The seats in the order own, partner, next, previous.
struct MyNewSpotsOrder : GameComponent<Unique> {
    std::vector<int> value;
};

// Binds a seat and its occupant to one screen slot.
struct RequestOfAddingSpot1 : GameComponent<Unique, DestroyAtCleanup> {
    int seatId = 0;
    std::string userId;
};
struct RequestOfAddingSpot2 : GameComponent<Unique, DestroyAtCleanup> {
    int seatId = 0;
    std::string userId;
};
struct RequestOfAddingSpot3 : GameComponent<Unique, DestroyAtCleanup> {
    int seatId = 0;
    std::string userId;
};
struct RequestOfAddingSpot4 : GameComponent<Unique, DestroyAtCleanup> {
    int seatId = 0;
    std::string userId;
};

struct RemoveSpot : GameComponent<DestroyAtCleanup> {
    int valueSpotId = 0;
};
struct ClearSpot : GameComponent<> {
    int valueSpotId = 0;
};
struct SetBotSpotId : GameComponent<DestroyAtCleanup> {
    int value = 0;
};

}  // namespace zidu

#pragma once

#include "platform/engine/clock.h"
#include "platform/engine/singleton.h"

namespace zidu {

// The timings of the cards, and their offsets in world units.
struct CardConfigService : Singleton<CardConfigService> {
    CardConfigService();

    Seconds pickUpTime{};
    double pickUpYOffset = 0;
    // A card that is dropped above this line is played.
    double cardSelectedOffset = 0;
    // A finished trick rests this long, and takes as long again to gather.
    Seconds moveCardUnderSelectedCardTime{};
};

}  // namespace zidu

#pragma once

#include "shell/contexts.h"

namespace zidu {

// What a map gives for a match, by its result, before the boosters.
struct MapGains {
    int winCoins = 0;  // a defeat gives no coins
    int winXp = 0;
    int lossXp = 0;
    int winTrophies = 0;
    int lossTrophies = 0;  // a change of each board, as a rule below zero
};

struct MatchBoosters {
    bool xp = false;
    bool trophy = false;
};

struct MatchGains {
    int coins = 0;
    int xp = 0;  // before the cap of the last level
    int trophies = 0;
    bool trophiesSpared = false;  // by the booster: no board changes
};

// The experience booster doubles a win's experience; the trophy booster spares a defeat's
// trophies.
MatchGains GainsOf(const MapGains& map, bool won, MatchBoosters boosters);

// The gains of the selected map's match for the player, with the boosters that the player chose:
// what the payout pays and the result shows.
MatchGains GainsOfThisMatch(bool won);

}  // namespace zidu

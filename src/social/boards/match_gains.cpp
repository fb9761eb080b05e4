/*
 * Works out what the player gets for a match. GainsOfThisMatch collects the selected map's numbers
 * and the chosen boosters, and GainsOf turns them into gains from its arguments alone, without
 * reading or changing any world.
 */
#include "social/boards/match_gains.h"

#include "progression/levels/level_up_service.h"
#include "shell/components/boosters.h"
#include "shell/components/maps.h"
#include "social/boards/leaderboard_service.h"

namespace zidu {

MatchGains GainsOf(const MapGains& map, bool won, MatchBoosters boosters) {
    constexpr int kXpBoosterFactor = 2;
    if (won) {
        return {.coins = map.winCoins,
                .xp = (boosters.xp ? kXpBoosterFactor : 1) * map.winXp,
                .trophies = map.winTrophies};
    }
    // Only the trophy booster matters after a defeat. With lossTrophies at -8 it gives 0 and
    // trophiesSpared true, and without it -8 and false; lossXp is paid unchanged either way.
    return {.coins = 0,
            .xp = map.lossXp,
            .trophies = boosters.trophy ? 0 : map.lossTrophies,
            .trophiesSpared = boosters.trophy};
}

MatchGains GainsOfThisMatch(bool won) {
    const WorldAccess worlds;
    const int map = worlds.core.Get<SelectedMap>().value;
    const LevelUpService& levels = LevelUpService::instance();
    const LeaderboardService& boards = LeaderboardService::instance();
    const std::string mapKey = std::to_string(map);
    // The selected map and the booster components are read at the moment of the call, so they must
    // still be in the core world then.
    return GainsOf({.winCoins = worlds.core.EntityWith<&Map::value>(map).Get<MapReward>().value,
                    .winXp = levels.GetWinMapXp(map),
                    .lossXp = levels.GetLossMapXp(map),
                    .winTrophies = boards.GetTrophyDelta(mapKey, true),
                    .lossTrophies = boards.GetTrophyDelta(mapKey, false)},
                   won,
                   {.xp = worlds.core.Has<XpBoosterSelected>(),
                    .trophy = worlds.core.Has<TrophyBoosterSelected>()});
}

}  // namespace zidu

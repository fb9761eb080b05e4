/*
 * Checks the gains worked out from a map's amounts, the match's result and the player's boosters,
 * one table row for each combination of interest.
 */
#include "social/boards/match_gains.h"

#include <gmock/gmock.h>

namespace zidu {
namespace {

// The payout pays and the result view shows these, so a booster counts the same in both.
TEST(MatchGainsTest, EachBoosterChangesOnlyItsOwnGainAndOnlyForItsResult) {
    const MapGains map{
        .winCoins = 300, .winXp = 40, .lossXp = 10, .winTrophies = 12, .lossTrophies = -8};
    struct Case {
        bool won;
        MatchBoosters boosters;
        MatchGains gains;
    };
    // The XP booster doubles a win's 40 to 80 but leaves a loss at 10. The trophy booster leaves a
    // win at 12, and on a loss turns -8 into 0 and sets trophiesSpared.
    const Case cases[] = {
        {true, {}, {300, 40, 12, false}},
        {true, {.xp = true, .trophy = true}, {300, 80, 12, false}},
        {false, {}, {0, 10, -8, false}},
        {false, {.xp = true}, {0, 10, -8, false}},
        {false, {.trophy = true}, {0, 10, 0, true}},
    };
    for (const Case& row : cases) {
        const MatchGains gains = GainsOf(map, row.won, row.boosters);
        // Tying the four fields compares them as tuples, so a new field in MatchGains goes
        // unchecked until it is added to both sides.
        EXPECT_EQ(
            std::tie(gains.coins, gains.xp, gains.trophies, gains.trophiesSpared),
            std::tie(row.gains.coins, row.gains.xp, row.gains.trophies, row.gains.trophiesSpared))
            << "won " << row.won << ", boosters " << row.boosters.xp << row.boosters.trophy;
    }
}

}  // namespace
}  // namespace zidu

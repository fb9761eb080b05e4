/*
 * Loads the trophy table from the packaged config once, at construction, and answers lookups from
 * that copy.
 */
#include "progression/trophies/leaderboard_service.h"

#include "shell/config/package_config.h"

namespace zidu {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardTrophyConfig, mapID, win, lose)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardConfig, leaderboardTrophyConfig)

LeaderboardService::LeaderboardService()
    : config_(PackageConfigSO::Load<LeaderboardConfig>("LeaderboardConfig")) {}

// The first row with the map's ID wins, and `lose` is returned with the sign it has in the config.
int LeaderboardService::GetTrophyDelta(std::string_view mapID, bool isWin) const {
    for (const auto& row : config_.leaderboardTrophyConfig) {
        if (row.mapID == mapID) {
            return isWin ? row.win : row.lose;
        }
    }
    return 0;
}

}  // namespace zidu

#pragma once

#include <string>
#include <vector>

#include "platform/engine/singleton.h"

namespace zidu {

struct LeaderboardTrophyConfig {
    std::string mapID;
    int win = 0;
    int lose = 0;
};

struct LeaderboardConfig {
    std::vector<LeaderboardTrophyConfig> leaderboardTrophyConfig;
};

class LeaderboardService : public Singleton<LeaderboardService> {
public:
    LeaderboardService();

    // What a match on that map does to the player's trophies; 0 for a map without a row.
    int GetTrophyDelta(std::string_view mapID, bool isWin) const;

private:
    LeaderboardConfig config_;
};

}  // namespace zidu

#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/singleton.h"
#include "shell/contexts.h"

namespace zidu {

struct MapNameAndTheirXp {
    std::string Name;
    int MapId = 0;
    int WinXp = 0;
    int LossXp = 0;
};

// The experience that one level takes. The last row is the top level, which is never completed.
struct LevelData {
    int value = 0;
};

struct LevelProgress {
    int level = 0;  // counted from 0
    int inLevelXp = 0;

    bool operator==(const LevelProgress&) const = default;
};

LevelProgress CalculateLevel(std::span<const LevelData> table, int totalXp);

// Awards experience, which is the currency "xp"; the level follows a frame later.
class LevelUpService : public Singleton<LevelUpService>, private WorldAccess {
public:
    LevelUpService();

    // These add nothing at the cap, or for a map without a row.
    void IncreaseXpWithId(int mapId, float XpBoosterRatio = 1);
    void IncreaseXpWithName(std::string_view MapName, float XpBoosterRatio = 1);
    void IncreaseXpWithIdWhenLoss(int mapId);
    // A match's gains, whose booster is counted in already.
    void IncreaseXp(int xp) { Award(xp, 1); }

    int GetWinMapXp(int mapid) const { return Row(mapid).WinXp; }
    int GetLossMapXp(int mapid) const { return Row(mapid).LossXp; }
    int GetGameMaxXp() const;

    std::vector<MapNameAndTheirXp> maps;
    std::vector<LevelData> levelsMaxXp;

private:
    MapNameAndTheirXp Row(int mapId) const;
    void Award(int xp, float ratio);
};

}  // namespace zidu

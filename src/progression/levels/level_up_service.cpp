/*
 * Turns a player's total experience into a level and awards the experience that matches bring. The
 * constructor loads the map rows and level steps from the config, whose checks run while it is
 * parsed, so a broken one throws before the service exists. Awards find a map's row and pass
 * through Award, which raises a currency balance and leaves the level alone. CalculateLevel keeps
 * no state and takes its table from the caller.
 */
#include "progression/levels/level_up_service.h"

#include <algorithm>
#include <numeric>

#include "shell/catalog_keys.h"
#include "shell/components/levels.h"
#include "shell/config/package_config.h"
#include "shell/services/economy_services.h"

namespace zidu {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MapNameAndTheirXp, Name, MapId, WinXp, LossXp)

namespace {

struct LevelUpConfig {
    std::vector<MapNameAndTheirXp> maps;
    std::vector<int> levelsMaxXp;
};

void from_json(const nlohmann::json& json, LevelUpConfig& config) {
    json.at("Maps").get_to(config.maps);
    json.at("LevelsMaxXp").get_to(config.levelsMaxXp);
    // The empty check comes first, as the minimum of an empty range is undefined.
    if (config.levelsMaxXp.empty() || std::ranges::min(config.levelsMaxXp) <= 0) {
        throw std::invalid_argument("it needs levels, each of some experience");
    }
    for (const auto& map : config.maps) {
        if (std::ranges::count(config.maps, map.MapId, &MapNameAndTheirXp::MapId) > 1) {
            throw std::invalid_argument(fmt::format("map {} has two rows", map.MapId));
        }
    }
}

}  // namespace

// The table must have at least one row, since its last one is read as the cap. With steps of 10,
// 20 and 30, a total of 35 gives level 2 with 5 left, and 100 gives level 2 with 70, which the cap
// cuts to 30.
LevelProgress CalculateLevel(std::span<const LevelData> table, int totalXp) {
    LevelProgress progress{.inLevelXp = totalXp};
    // A step that does not fit is passed over, and later, smaller ones still count.
    for (size_t row = 0; row + 1 < table.size(); ++row) {
        if (progress.inLevelXp >= table[row].value) {
            progress = {static_cast<int>(row) + 1, progress.inLevelXp - table[row].value};
        }
    }
    progress.inLevelXp = std::min(progress.inLevelXp, table.back().value);
    return progress;
}

LevelUpService::LevelUpService() {
    auto config = ConfigAssets::Load<LevelUpConfig>("LevelUpConfig");
    maps = std::move(config.maps);
    for (const int value : config.levelsMaxXp) {
        levelsMaxXp.push_back({value});
    }
}

void LevelUpService::IncreaseXpWithId(int mapId, float XpBoosterRatio) {
    Award(Row(mapId).WinXp, XpBoosterRatio);
}

void LevelUpService::IncreaseXpWithName(std::string_view MapName, float XpBoosterRatio) {
    if (const auto row = std::ranges::find(maps, MapName, &MapNameAndTheirXp::Name);
        row != maps.end()) {
        Award(row->WinXp, XpBoosterRatio);
    }
}

void LevelUpService::IncreaseXpWithIdWhenLoss(int mapId) { Award(Row(mapId).LossXp, 1); }

int LevelUpService::GetGameMaxXp() const {
    return std::accumulate(levelsMaxXp.begin(), levelsMaxXp.end(), 0,
                           [](int sum, LevelData row) { return sum + row.value; });
}

MapNameAndTheirXp LevelUpService::Row(int mapId) const {
    const auto row = std::ranges::find(maps, mapId, &MapNameAndTheirXp::MapId);
    // An unknown map yields a row of zeros, so its award adds 0.
    return row == maps.end() ? MapNameAndTheirXp{} : *row;
}

void LevelUpService::Award(int xp, float ratio) {
    if (!core.Has<LumReachToMaxXp>()) {
        // The cast drops the fraction: 15 at a ratio of 1.5 gives 22.
        EconomyServices::CurrencyService().IncreaseCurrencyBalance(
            CatalogKeys::Currencies::xp, static_cast<int>(static_cast<float>(xp) * ratio));
    }
}

}  // namespace zidu

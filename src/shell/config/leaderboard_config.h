#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/services/transaction_service.h"

namespace zidu {

// The boards; each one's text is its statistic's name, by which everything finds it.
enum class LeaderboardNames { weekly = 0, monthly = 1, global = 2 };
std::string_view NameOf(LeaderboardNames name);

// How a board combines a written value with its stored score; the same as the server's operator.
enum class AggregationMethod { Best = 0, Incr = 1, Decr = 2, Set = 3 };

struct LeaderboardConfigInstance {
    std::string statisticsName;
    ::zidu::AggregationMethod aggregationMethod = AggregationMethod::Incr;
    bool hasPublicView = false;
    int maxResultCount = 50;  // at least 4: the podium and one row
    bool hasFrequency = false;
    bool hasMinimumValue = false;
    int minimumValue = 0;
};

// Places `from` to `to`, both included; the first place is 1.
struct LeaderboardRewardDataEntry {
    int from = 0;
    int to = 0;
    EconomyVirtualTransaction transaction;
};

struct LeaderboardRewardData {
    std::string selectedLeaderboard;
    std::vector<LeaderboardRewardDataEntry> rewardData;
};

// `mapID` is the map's id as decimal text; `lose` carries its own sign.
struct LeaderboardTrophyConfig {
    std::string mapID;
    int win = 0;
    int lose = 0;
};

struct LeaderboardConfig {
    std::vector<LeaderboardConfigInstance> configs;  // in the order of the tabs
    std::vector<LeaderboardRewardData> leaderboardRewardData;
    std::vector<LeaderboardTrophyConfig> leaderboardTrophyConfig;
    bool isShowProfileEnableInTooltip = true;
};

void from_json(const nlohmann::json& json, LeaderboardConfigInstance& config);
void from_json(const nlohmann::json& json, LeaderboardRewardDataEntry& entry);
void from_json(const nlohmann::json& json, LeaderboardRewardData& data);
void from_json(const nlohmann::json& json, LeaderboardTrophyConfig& row);
void from_json(const nlohmann::json& json, LeaderboardConfig& config);

// A board's name in the leaderboard components: equal, and hashed alike, exactly when the texts
// are.
struct LeaderboardEnumValue {
    LeaderboardEnumValue() = default;
    LeaderboardEnumValue(std::string text) : value(std::move(text)) {}  // NOLINT: a text is a name
    LeaderboardEnumValue(const char* text) : value(text) {}             // NOLINT
    operator const std::string&() const { return value; }               // NOLINT
    bool operator==(const LeaderboardEnumValue&) const = default;
    bool operator==(const std::string& text) const { return value == text; }

    std::string value;
};

}  // namespace zidu

template <>
struct std::hash<zidu::LeaderboardEnumValue> {
    size_t operator()(const zidu::LeaderboardEnumValue& name) const {
        return std::hash<std::string>()(name.value);
    }
};

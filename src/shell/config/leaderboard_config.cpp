/*
 * Turns the leaderboard JSON into its config structs and board names into text. The JSON library
 * finds the from_json overloads by argument type, so reading a LeaderboardConfig runs the others
 * for its nested lists. Keys read with at() must exist or the load throws; those read with value()
 * fall back to the default given.
 */
#include "shell/config/leaderboard_config.h"

namespace zidu {

std::string_view NameOf(LeaderboardNames name) {
    switch (name) {
        case LeaderboardNames::weekly: return "weekly";
        case LeaderboardNames::monthly: return "monthly";
        case LeaderboardNames::global: return "global";
    }
    // Reached only by a value outside the three names, such as one cast from an int.
    return "";
}

void from_json(const nlohmann::json& json, LeaderboardConfigInstance& config) {
    config.statisticsName = json.at("StatisticsName").get<std::string>();
    config.aggregationMethod =
        static_cast<AggregationMethod>(json.at("AggregationMethod").get<int>());
    // The cast accepts numbers that name no method, so the range is checked here: 3 passes, 4
    // throws.
    if (static_cast<int>(config.aggregationMethod) < 0 ||
        static_cast<int>(config.aggregationMethod) > 3) {
        throw std::invalid_argument("an AggregationMethod is 0 to 3");
    }
    config.hasPublicView = json.value("HasPublicView", false);
    config.maxResultCount = json.value("MaxResultCount", 50);
    // The first three records go to the podium and the list starts at rank 4, so a limit of 4
    // leaves the list one row.
    if (config.maxResultCount < 4) {
        throw std::invalid_argument("a board lists at least 4 records");
    }
    config.hasFrequency = json.value("HasFrequency", false);
    config.hasMinimumValue = json.value("HasMinimumValue", false);
    // This key starts in lower case, unlike its neighbours; "MinimumValue" would not match and
    // would leave 0.
    config.minimumValue = json.value("minimumValue", 0);
}

void from_json(const nlohmann::json& json, LeaderboardRewardDataEntry& entry) {
    entry.from = json.at("from").get<int>();
    entry.to = json.at("to").get<int>();
    entry.transaction.transactionKey = json.at("transaction").get<std::string>();
}

void from_json(const nlohmann::json& json, LeaderboardRewardData& data) {
    data.selectedLeaderboard = json.at("selectedLeaderboard").get<std::string>();
    data.rewardData = json.at("RewardData").get<std::vector<LeaderboardRewardDataEntry>>();
}

void from_json(const nlohmann::json& json, LeaderboardTrophyConfig& row) {
    row.mapID = json.at("mapID").get<std::string>();
    row.win = json.at("win").get<int>();
    row.lose = json.at("lose").get<int>();
}

void from_json(const nlohmann::json& json, LeaderboardConfig& config) {
    config.configs = json.at("configs").get<std::vector<LeaderboardConfigInstance>>();
    // Without the key there are no rewards, but a null there still throws, since it is not an
    // array.
    config.leaderboardRewardData = json.value("leaderboardRewardData", nlohmann::json::array())
                                       .get<std::vector<LeaderboardRewardData>>();
    config.leaderboardTrophyConfig =
        json.at("leaderboardTrophyConfig").get<std::vector<LeaderboardTrophyConfig>>();
    config.isShowProfileEnableInTooltip = json.value("isShowProfileEnableInTooltip", true);
}

}  // namespace zidu

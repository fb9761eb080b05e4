#include "rooms/seats/fake_online_service.h"

#include "shell/config/package_config.h"

namespace zidu {

// The asset's key of the frame keeps the spelling that it was shipped with, "frameKay".
void from_json(const nlohmann::json& json, BotData& bot) {
    json.at("botName").get_to(bot.botName);
    json.at("avatarKey").get_to(bot.avatarKey);
    json.at("frameKay").get_to(bot.frameKey);
    json.at("backCardKey").get_to(bot.backCardKey);
    json.at("isMale").get_to(bot.isMale);
}

void from_json(const nlohmann::json& json, BotDatabase& database) {
    json.at("bots").get_to(database.bots);
}

FakeOnlineService::FakeOnlineService() : database(ConfigAssets::Load<BotDatabase>("BotDatabase")) {
    if (database.bots.empty()) {
        throw std::runtime_error("the configuration asset \"BotDatabase\" holds no bot");
    }
}

}  // namespace zidu

#include "rooms/seats/fake_online_service.h"

#include "shell/config/package_config.h"

namespace zidu {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BotData, botName, avatarKey, frameKay, backCardKey, isMale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BotDatabase, bots)

FakeOnlineService::FakeOnlineService() : database(ConfigAssets::Load<BotDatabase>("BotDatabase")) {
    if (database.bots.empty()) {
        throw std::runtime_error("the configuration asset \"BotDatabase\" holds no bot");
    }
}

}  // namespace zidu

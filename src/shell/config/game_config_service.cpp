/*
 * Loads the match settings from the ZiduConfig asset as the service is constructed.
 */
#include "shell/config/game_config_service.h"

#include "shell/config/package_config.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu {

// The field names double as the JSON keys, so renaming one changes the asset's format. A key that
// is absent makes the conversion throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZiduConfig, MaxMatchFoundTime, BotTimeForSetZidu,
                                   MaxBotTimeForOfflineAction, MaxPlayersTimeForPlay,
                                   MaxPlayersTimeForTurn, playerTTL, emptyRoomTTL,
                                   isFullOnlinePossible, FakeOnline)

GameConfigService::GameConfigService() : config(ConfigAssets::Load<ZiduConfig>("ZiduConfig")) {
    if (auto* ads = FindAdController(); ads != nullptr && !adActivate) {
        ads->TurnOffAd();
    }
}

}  // namespace zidu

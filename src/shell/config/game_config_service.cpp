#include "shell/config/game_config_service.h"

#include "shell/config/package_config.h"

namespace zidu {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ZiduConfig, MaxMatchFoundTime, BotTimeForSetZidu,
                                   MaxBotTimeForOfflineAction, MaxPlayersTimeForPlay,
                                   MaxPlayersTimeForTurn, playerTTL, emptyRoomTTL,
                                   isFullOnlinePossible, FakeOnline)

GameConfigService::GameConfigService() : config(PackageConfigSO::Load<ZiduConfig>("ZiduConfig")) {}

}  // namespace zidu

#include "social/clans/clan_service.h"

#include "shell/config/package_config.h"

namespace zidu {

ClanService::ClanService() : ClanConfig(PackageConfigSO::Load<ClanConfigSO>("ClanConfigSO")) {}

}  // namespace zidu

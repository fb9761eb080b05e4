#include "backend/update/current_game_version.h"

#include "backend/title_data/title_data_values.h"
#include "services/market/build_info_utility.h"

namespace zidu {

void CreateCurrentGameVersionSystem::Initialize() {
    if (core.Has<CurrentGameVersion>()) {
        return;
    }
    const BuildInfo* build = BuildInfoUtility::Instance();
    if (build == nullptr) {
        return;
    }
    const auto buildId = ParseTitleDataInteger(build->BuildId);
    if (!buildId) {
        Log::Error("The build number \"{}\" is not an integer", build->BuildId);
        return;
    }
    core.Set<CurrentGameVersion>(build->Version, *buildId);
}

}  // namespace zidu

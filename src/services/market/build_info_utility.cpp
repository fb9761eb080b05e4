/*
 * Loads the build's version record once, when the singleton is constructed, and hands out a
 * pointer to it.
 */
#include "services/market/build_info_utility.h"

#include "shell/config/package_config.h"

namespace zidu {

// Both keys must be present and hold strings, or the parsing throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BuildInfo, Version, BuildId)

BuildInfoUtility::BuildInfoUtility()
    : info_(ConfigAssets::LoadOrCreate<BuildInfo>("BuildRuntimeInfoSettings")) {}

// The pointer leads into the singleton, so callers don't own it and must check for null.
const BuildInfo* BuildInfoUtility::Instance() {
    const std::optional<BuildInfo>& info = instance().info_;
    if (!info) {
        Log::Error(
            "You need create asset file before build from context menu "
            "\"Assets/Create/Build runtime info settings\"");
        return nullptr;
    }
    return &*info;
}

}  // namespace zidu

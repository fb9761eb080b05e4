/*
 * Works out which update the running build is due and keeps it as UpdateType beside
 * CurrentGameVersion. The stored rules are used once the version is set, and the server's rules
 * when they arrive; both go through `Decide`. Without a version there is no entity to decide on.
 */
#include "backend/update/current_game_version.h"

#include "backend/title_data/title_data_values.h"
#include "backend/title_data_features.h"
#include "backend/update/update_rules.h"
#include "services/market/build_info_utility.h"

namespace zidu {
namespace {

// Leaves the last decision when the text does not read.
void Decide(CoreEntity build, std::string_view rules) {
    try {
        // Parsing and choosing finish before `Replace` is entered, so a throw leaves the component
        // untouched.
        build.Replace<UpdateType>(
            SelectedUpdateType(ForceOptionalUpdateRuleGenerator::GenerateRule(rules),
                               build.Get<CurrentGameVersion>().buildId));
    } catch (const UpdateRuleError& error) {
        Log::Warning("The update check failed: {}", error.what());
    }
}

}  // namespace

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

void LoadLastRemoteGameVersionPrefsSystem::Execute(CoreEntity build) {
    Decide(build, engine.preferences.GetString(PrefsKeys::ForceOptionalUpdate));
}

void ApplyServerUpdateRules(const std::map<std::string, std::string>& titleData) {
    const auto rules = titleData.find(std::string(BackendTitleDataKey::ForceOptionalUpdate));
    // Only an absent key is skipped. An empty text goes on: it overwrites the stored rules and
    // decides for no update.
    if (rules == titleData.end()) {
        return;
    }
    WorldAccess worlds;
    // Stored before the entity is looked for, so the rules are kept even when there is no version
    // yet.
    worlds.engine.preferences.SetString(PrefsKeys::ForceOptionalUpdate, rules->second);
    if (const CoreEntity build = worlds.core.Holder<CurrentGameVersion>()) {
        Decide(build, rules->second);
    }
}

}  // namespace zidu

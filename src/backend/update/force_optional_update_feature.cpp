#include "backend/playfab_extension.h"
#include "backend/title_data/title_data_values.h"
#include "backend/title_data_features.h"
#include "backend/update/current_game_version.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

// Decides for the build from a rule text, and leaves the last decision when the text does not read.
void Decide(CoreEntity build, std::string_view rules) {
    try {
        build.Replace<UpdateType>(PlayfabExtension::GetSelectedRuleType(
            ForceOptionaUpdateRuleGenerator::GenerateRule(rules),
            build.Get<CurrentGameVersion>().buildId));
    } catch (const UpdateRuleError& error) {
        Log::Warning("Exception Happening inRemote Config Force Update{}", error.what());
    }
}

// At every start the rules of the last run decide before the server can answer.
struct LoadLastRemoteGameVersionPrefsSystem : ReactiveSystem<Added<CurrentGameVersion>> {
    bool Filter(CoreEntity entity) { return entity.Has<CurrentGameVersion>(); }
    void Execute(CoreEntity build) {
        Decide(build, engine.preferences.GetString(PrefsKeys::ForceOptionalUpdate));
    }
};

// Rules that the server sends replace the stored ones even when they do not read, so the next
// start fails the same way until the server mends them.
struct LoadRemoteGameVersionWithPlayfabSystem : ReactiveSystem<Added<NakamaTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<NakamaTitleData>(); }
    void Execute(Batch) {
        const TitleDataMap& values = core.Get<NakamaTitleData>().values;
        const auto rules = values.find(std::string(NakamaTitleDataKey::ForceOptionalUpdate));
        if (rules == values.end()) {
            return;
        }
        engine.preferences.SetString(PrefsKeys::ForceOptionalUpdate, rules->second);
        if (const CoreEntity build = core.Holder<CurrentGameVersion>()) {
            Decide(build, rules->second);
        }
    }
};

}  // namespace

Feature ForceOptionalUpdateFeature() {
    return Feature::Of<CreateCurrentGameVersionSystem, LoadLastRemoteGameVersionPrefsSystem,
                       LoadRemoteGameVersionWithPlayfabSystem>();
}

}  // namespace zidu

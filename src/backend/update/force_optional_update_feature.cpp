/*
 * Puts the update check together: setting the version triggers the stored rules, and the arrival
 * of the title data triggers the server's.
 */
#include "backend/title_data_features.h"
#include "backend/update/current_game_version.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

struct LoadRemoteGameVersionWithLegacySystem : ReactiveSystem<Added<BackendTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<BackendTitleData>(); }
    void Execute(Batch) { ApplyServerUpdateRules(core.Get<BackendTitleData>().values); }
};

}  // namespace

Feature ForceOptionalUpdateFeature() {
    // The version system stands first because both kinds of rules are decided on the entity it
    // sets.
    return Feature::Of<CreateCurrentGameVersionSystem, LoadLastRemoteGameVersionPrefsSystem,
                       LoadRemoteGameVersionWithLegacySystem>();
}

}  // namespace zidu

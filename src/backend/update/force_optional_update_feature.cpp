#include "backend/title_data_features.h"
#include "backend/update/current_game_version.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

struct LoadRemoteGameVersionWithPlayfabSystem : ReactiveSystem<Added<NakamaTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<NakamaTitleData>(); }
    void Execute(Batch) { ApplyServerUpdateRules(core.Get<NakamaTitleData>().values); }
};

}  // namespace

Feature ForceOptionalUpdateFeature() {
    return Feature::Of<CreateCurrentGameVersionSystem, LoadLastRemoteGameVersionPrefsSystem,
                       LoadRemoteGameVersionWithPlayfabSystem>();
}

}  // namespace zidu

#include "economy/economy_features.h"
#include "economy/save/gf_save_service.h"
#include "platform/ui/navigation.h"
#include "shell/components/foundation.h"
#include "shell/components/launch.h"
#include "shell/services/gf_service.h"

namespace zidu {
namespace {

struct GfSaveInventorySystem : ReactiveSystem<Added<RequestSaveFoundation>> {
    void Execute(Batch) { GFService::PlayerPrefs().SaveGameFoundation(); }
};

struct ShowDamagedSaveSystem : ReactiveSystem<Added<GameLunched>> {
    void Execute(Batch) {
        if (core.Has<SaveFileDamaged>()) {
            Navigation::instance().Send({"signals", "showDamagedSave"});
        }
    }
};

}  // namespace

Feature GfSaveFeature() { return Feature::Of<GfSaveInventorySystem, ShowDamagedSaveSystem>(); }

}  // namespace zidu

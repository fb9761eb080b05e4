#include "economy/economy_features.h"
#include "economy/save/gf_save_service.h"
#include "shell/components/foundation.h"
#include "shell/components/launch.h"
#include "shell/services/gf_service.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

struct GfSaveInventorySystem : ReactiveSystem<Added<RequestSaveFoundation>> {
    void Execute(Batch) { GFService::PlayerPrefs().SaveGameFoundation(); }
};

struct ShowDamagedSaveSystem : ReactiveSystem<Added<GameLunched>> {
    void Execute(Batch) {
        if (core.Has<SaveFileDamaged>()) {
            SendSignal(Signals::ShowDamagedSave);
        }
    }
};

}  // namespace

Feature GfSaveFeature() { return Feature::Of<GfSaveInventorySystem, ShowDamagedSaveSystem>(); }

}  // namespace zidu

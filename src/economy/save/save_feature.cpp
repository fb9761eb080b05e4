/*
 * Passes requests to save the economy on to the save service, and signals a damaged save to the
 * UI. The damage is looked up when GameLaunched is added, not when it is found, so a failure
 * during loading is announced only after launch.
 */
#include "economy/economy_features.h"
#include "economy/save/save_service.h"
#include "shell/components/foundation.h"
#include "shell/components/launch.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

struct EconomySaveInventorySystem : ReactiveSystem<Added<RequestSaveFoundation>> {
    void Execute(Batch) { EconomyServices::Saves().SaveEconomy(); }
};

struct ShowDamagedSaveSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) {
        if (core.Has<SaveFileDamaged>()) {
            SendSignal(Signals::ShowDamagedSave);
        }
    }
};

}  // namespace

Feature EconomySaveFeature() {
    return Feature::Of<EconomySaveInventorySystem, ShowDamagedSaveSystem>();
}

}  // namespace zidu

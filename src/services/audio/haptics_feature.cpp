/*
 * Switches the haptics player on when the Haptics setting is exactly 1, and off for other values,
 * 2 included.
 */
#include "platform/devices/haptics_player.h"
#include "services/services_features.h"
#include "shell/components/settings.h"

namespace zidu {
namespace {

struct SetHapticsStateSystem : ReactiveSystem<Added<Haptics>> {
    void Execute(Entity state) {
        HapticsPlayer::instance().enabled = state.Get<Haptics>().value == 1;
    }
};

}  // namespace

Feature HapticsFeature() { return Feature::Of<SetHapticsStateSystem>(); }

}  // namespace zidu

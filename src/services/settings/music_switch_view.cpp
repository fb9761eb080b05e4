/*
 * Follows the core's music, sound and haptics settings and shows each as on for any value but 0.
 * Nothing is written back from here.
 */
#include "services/settings/music_switch_view.h"

#include "shell/components/settings.h"

namespace zidu {

void MusicSwitchView::OnCreate() {
    core().Follow<MusicState>(*this,
                              [this](const MusicState& state) { set_music(state.value != 0); });
    core().Follow<SFXState>(*this, [this](const SFXState& state) { set_sfx(state.value != 0); });
    core().Follow<Haptics>(*this, [this](const Haptics& state) { set_haptics(state.value != 0); });
}

}  // namespace zidu

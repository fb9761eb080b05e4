#include "services/settings/music_switch_view.h"

#include "shell/components/settings.h"

namespace zidu {

void MusicSwitchView::OnCreate() {
    core().OnAny<MusicState>(*this,
                             [this](const MusicState& state) { set_music(state.value != 0); });
    core().OnAny<SFXState>(*this, [this](const SFXState& state) { set_sfx(state.value != 0); });
    core().OnAny<Haptics>(*this, [this](const Haptics& state) { set_haptics(state.value != 0); });
}

}  // namespace zidu

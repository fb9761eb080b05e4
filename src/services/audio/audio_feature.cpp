#include "services/services_features.h"
#include "shell/components/launch.h"
#include "shell/components/settings.h"
#include "shell/components/ui.h"
#include "shell/services/audio.h"

namespace zidu {
namespace {

template <class State>
struct ChangeBusStateSystem : ReactiveSystem<Added<State>> {
    SoundBus bus;

    void Execute(CoreEntity state) {
        if (state.Get<State>().value != 0) {
            Audio().UnmuteBus(bus);
        } else {
            Audio().MuteBus(bus);
        }
    }
};

struct PlayMainMenuMusicSystem : ReactiveSystem<Added<GameLunched>> {
    void Execute(Batch) { Audio().Play(AudioService::mus_menu_Long); }
};

struct StopPlayMainMenuMusicSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        const std::string& name = view.Get<UiVisibleView>().viewName;
        return name == "MatchFound" || name == "Gameborder";
    }
    void Execute(Batch) { Audio().StopPlaying(AudioService::mus_menu_Long); }
};

}  // namespace

Feature AudioFeature() {
    Feature feature;
    feature.AddRow<ChangeBusStateSystem<MusicState>>("ChangeMusicStateSystem", SoundBus::Music);
    feature.AddRow<ChangeBusStateSystem<SFXState>>("ChangeSFXStateSystem", SoundBus::SFX);
    feature.Add<PlayMainMenuMusicSystem, StopPlayMainMenuMusicSystem>();
    return feature;
}

}  // namespace zidu

/*
 * Turns added components into calls on the audio service: bus settings, the menus' music, the
 * search, a found match and the low-time warning. Each system reacts to one component, and
 * AudioFeature lists them in an order that matters. The systems for the menus' music share one
 * piece of state, the MenuMusicPlaying flag. Searching and TimeLow are started in one system and
 * stopped from several, so a new way out of a search or a turn needs a stop as well.
 */
#include "platform/rooms/room_client.h"
#include "services/services_features.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/settings.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/components/ui.h"
#include "shell/config/game_config_service.h"
#include "shell/services/audio.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// Each row brings its own setting and bus: 0 mutes that bus, and other values unmute it.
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

// Up while the menus' music is on. Play stops a sound before starting it, so without this flag a
// second signal to show the menus would begin the music anew.
struct MenuMusicPlaying : CoreComponent<Unique> {};

// Whichever way leads to the menus, their music plays there and no sound of the match lingers.
template <class Way>
struct PlayMainMenuMusicSystem : ReactiveSystem<Added<Way>> {
    void Execute(typename ReactiveSystem<Added<Way>>::Batch) {
        Audio().StopPlaying(AudioService::Searching);
        Audio().StopPlaying(AudioService::TimeLow);
        if (CoreContext& world = this->core; !world.Has<MenuMusicPlaying>()) {
            world.Raise<MenuMusicPlaying>();
            Audio().Play(AudioService::mus_menu_Long);
        }
    }
};

struct StopPlayMainMenuMusicSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        const std::string& name = view.Get<UiVisibleView>().viewName;
        return name == "MatchFound" || name == "Gameborder";
    }
    void Execute(Batch) {
        // The flag has to fall together with the music: left up, it would keep
        // PlayMainMenuMusicSystem from starting the music on the way back.
        core.Clear<MenuMusicPlaying>();
        Audio().StopPlaying(AudioService::mus_menu_Long);
    }
};

// Whatever view follows the search ends its sound, even when no table was found.
struct SearchingSoundSystem : ReactiveSystem<Added<UiVisibleView>> {
    void Execute(Batch) {
        if (IsVisibleView("MatchFound")) {
            Audio().Play(AudioService::Searching);
        } else {
            Audio().StopPlaying(AudioService::Searching);
        }
    }
};

// The master hears it when the room is complete, and the others as they enter.
template <class Arrival>
struct MatchFoundedSFXSystem : ReactiveSystem<Added<Arrival>> {
    // The role that this row serves. With false, a master entering its own room hears nothing on
    // JoinedRoom.
    bool onMaster;

    void Execute(std::span<const GameEntity>) {
        if (IsVisibleView("MatchFound") && RoomClient::instance().IsMasterClient() == onMaster) {
            Audio().Play(AudioService::MatchFound);
            Audio().StopPlaying(AudioService::Searching);
        }
    }
};

struct PlayTimeLowMusicSystem : ReactiveSystem<Added<Timer>> {
    static constexpr double kWarningTime = 5;
    // The warning restarts in every frame of this window, and then plays on.
    static constexpr double kWindow = 0.5;

    bool Filter(Entity player) { return player.Has<Turn>(); }
    void Execute(Entity player) {
        // With a limit of 20, a timer of 14 leaves 6 and stops the warning, 14.7 leaves 5.3 and
        // starts it, and 15 leaves 5 and returns, so that a warning already playing runs on.
        const double left =
            GameConfigService::instance().config.MaxPlayersTimeForPlay - player.Get<Timer>().value;
        if (left <= kWarningTime) {
            return;
        }
        if (left < kWarningTime + kWindow && player.Has<Self>()) {
            Audio().Play(AudioService::TimeLow);
        } else {
            Audio().StopPlaying(AudioService::TimeLow);
        }
    }
};

struct PlayTimeOutMusicSystem : ReactiveSystem<Added<TimeOut>> {
    // A time-out is heard only when the player it falls on holds the turn.
    bool Filter(Entity player) { return player.Has<Turn>(); }
    void Execute(Entity) { Audio().PlaySound(AudioService::TimeOut); }
};

template <class Cause>
struct StopSoundSystem : ReactiveSystem<Added<Cause>> {
    std::string_view sound;

    void Execute(typename ReactiveSystem<Added<Cause>>::Batch) { Audio().StopPlaying(sound); }
};

}  // namespace

// The order decides what is heard. If Gameborder appears and BackToMainMenu is raised in one
// frame, the flag is cleared first and the music then starts; the other way round, the stop would
// come last and leave the menus silent.
Feature AudioFeature() {
    Feature feature;
    feature.AddRow<ChangeBusStateSystem<MusicState>>("ChangeMusicStateSystem", SoundBus::Music);
    feature.AddRow<ChangeBusStateSystem<SFXState>>("ChangeSFXStateSystem", SoundBus::SFX);
    // First, since a match can be left in the very frame in which its screen is recorded.
    feature.Add<StopPlayMainMenuMusicSystem, SearchingSoundSystem>();
    feature.AddRow<PlayMainMenuMusicSystem<GameLaunched>>("PlayMainMenuMusicSystem");
    feature.AddRow<PlayMainMenuMusicSystem<BackToMainMenu>>("PlayMusicBackInMenuSystem");
    feature.AddRow<PlayMainMenuMusicSystem<CancelMatchMaking>>("PlayMusicAfterCancelSystem");
    feature.AddRow<MatchFoundedSFXSystem<MatchFound>>("MatchFoundedSFXSystem", true);
    feature.AddRow<MatchFoundedSFXSystem<JoinedRoom>>("MatchFoundedSFXClientSystem", false);
    feature.AddRow<StopSoundSystem<DisconnectInMatchMaking>>("StopSearchingSoundSystem",
                                                             AudioService::Searching);
    feature.Add<PlayTimeLowMusicSystem, PlayTimeOutMusicSystem>();
    // PlayTimeLowMusicSystem no longer touches the sound in the last five seconds, so these two
    // rows end it when a Turn is added or the match is over.
    feature.AddRow<StopSoundSystem<Turn>>("PlayTurnMusicSystem", AudioService::TimeLow);
    feature.AddRow<StopSoundSystem<EndMatch>>("StopPlayTimelowMusicSystem", AudioService::TimeLow);
    return feature;
}

}  // namespace zidu

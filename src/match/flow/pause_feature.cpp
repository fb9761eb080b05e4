#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "platform/rooms/room_client.h"
#include "rooms/saved_room.h"
#include "shell/components/match.h"
#include "shell/life_cycle.h"
#include "shell/player_prefs_key.h"

namespace zidu {
namespace {

// A pause, or a quit, ends a running match on this device and records the way back into it.
struct PauseAndResumeHandlerSystem : System {
    void Initialize() {
        AppLifeCycleService& lifeCycle = AppLifeCycleService::instance();
        lifeCycle.OnApplicationPuase.Subscribe(handlers, [this] { Pause(); });
        lifeCycle.OnApplicationResume.Subscribe(handlers, [this] { Resume(); });
    }

    bool IsMatchRunning() const {
        return (game.Has<Start>() || core.Has<CanReset>() || game.Has<ReconnectGame>()) &&
               !core.Has<EndMatch>() && core.Count<BackToMainMenu>() == 0;
    }

    void Pause() {
        if (!IsMatchRunning()) {
            return;
        }
        PauseRecord::Write();
        core.Raise<PauseInGame>();
        // During a rejoin the room may still be empty, and the saved one is as good as ever.
        if (core.Has<OfflineGame>() && !game.Has<ReconnectGame>()) {
            engine.preferences.SetString(
                PlayerPrefsKey::OfflineRoomProperties,
                SavedRoomText(RoomClient::instance().CurrentRoom()->properties));
        }
        TearDownMatch();
    }

    void Resume() {
        // Nothing was torn down: whatever was going on, the wait for the result too, goes on.
        if (!core.Has<PauseInGame>()) {
            return;
        }
        core.Clear<PauseInGame>();
        if (!PauseRecord::IsRecent()) {
            PauseRecord::Forget();
            core.Create<BackToMainMenu>();
        } else if (core.Has<OfflineGame>() &&
                   !engine.preferences.HasKey(PlayerPrefsKey::OfflineRoomProperties)) {
            core.Create<BackToMainMenu>();
        } else {
            game.Raise<ReconnectGame>();
        }
    }

    Owner handlers = Owner();
};

}  // namespace

Feature PauseAndResumeFeature() { return Feature::Of<PauseAndResumeHandlerSystem>(); }

}  // namespace zidu

#include "match/flow/flow_features.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "platform/rooms/room_client.h"
#include "rooms/saved_room.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/life_cycle.h"
#include "shell/local_settings.h"
#include "shell/stored_text.h"

namespace zidu {
namespace {

// A pause, or a quit, ends a running match on this device and records the way back into it.
struct PauseAndResumeHandlerSystem : System {
    void Initialize() {
        AppLifeCycleService& lifeCycle = AppLifeCycleService::instance();
        lifeCycle.onApplicationPause.Subscribe(handlers, [this] { Pause(); });
        lifeCycle.onApplicationResume.Subscribe(handlers, [this] { Resume(); });
    }

    // Online the others start without waiting, so the start delay is part of the match.
    bool IsStartingOnline() const {
        return game.Has<CreateStart>() && core.Has<OnlineGame>() && room.CurrentRoom() != nullptr;
    }

    bool IsMatchRunning() const {
        const bool hasBegun = game.Has<Start>() || core.Has<CanReset>() ||
                              game.Has<ReconnectGame>() || IsStartingOnline();
        return hasBegun && !core.Has<EndMatch>() && core.Count<BackToMainMenu>() == 0 &&
               core.Count<CancelMatchMaking>() == 0;
    }

    void Pause() {
        if (!IsMatchRunning()) {
            return;
        }
        PauseRecord::Write();
        core.Raise<PauseInGame>();
        // Otherwise the start has stored these.
        if (IsStartingOnline()) {
            engine.preferences.SetString(LocalSetting::LastRoomName, room.CurrentRoom()->name);
            engine.preferences.SetString(LocalSetting::LastGameModeIsOnline, ToStoredText(true));
        }
        // During a rejoin the room may still be empty, and the saved one is as good as ever.
        if (core.Has<OfflineGame>() && !game.Has<ReconnectGame>()) {
            engine.preferences.SetString(LocalSetting::OfflineRoomProperties,
                                         SavedRoomText(room.CurrentRoom()->properties));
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
        } else if (CanRejoin()) {
            game.Raise<ReconnectGame>();
        } else {
            core.Create<BackToMainMenu>();
        }
    }

    bool CanRejoin() const {
        return engine.preferences.GetString(LocalSetting::inGamePause) == "true" &&
               (!core.Has<OfflineGame>() ||
                engine.preferences.HasKey(LocalSetting::OfflineRoomProperties));
    }

    const RoomClient& room = RoomClient::instance();
    Owner handlers = Owner();
};

}  // namespace

Feature PauseAndResumeFeature() { return Feature::Of<PauseAndResumeHandlerSystem>(); }

}  // namespace zidu

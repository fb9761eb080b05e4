/*
 * Turns the menu's and the end screen's taps into components, flags and events on the core and
 * game contexts, where other systems can pick them up. An offline match is prepared by choosing
 * map and bot level, then requested by StartOfflineGame, while an online one starts from a map
 * request. The ways back to the menu all end in a BackToMainMenu entity, and differ in what stored
 * state they delete first.
 */
#include <QPointer>

#include "app/input/input_service.h"
#include "match/flow/match_state.h"
#include "match/flow/pause_record.h"
#include "shell/components/analytics.h"
#include "shell/components/boosters.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/statistics.h"
#include "shell/components/timers.h"
#include "shell/config/game_config_service.h"
#include "shell/local_settings.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu {

// Map 0 and bot level 1 are only the starting choice: a later SelectBotLevel call still changes
// the level before StartOfflineGame.
void InputService::ClickOnOfflineGameBtn() {
    SetDefaultMapSet();
    OnClickSelectBotLevel1();
    Guard([] { SetOnlineMode(false); });
}

void InputService::SetDefaultMapSet() {
    Guard([&] { core().Replace<SelectedMap>(0); });
}

// Writes all three flags, so that the previous choice is cleared along with setting the new one:
// level 2 sets BotLevel2 and clears the other two. A level outside 1 to 3 would leave none set.
void InputService::SelectBotLevel(int level) {
    Guard([&] {
        core().SetFlag<BotLevel1>(level == 1);
        core().SetFlag<BotLevel2>(level == 2);
        core().SetFlag<BotLevel3>(level == 3);
    });
}

void InputService::StartOfflineGame() {
    Guard([&] {
        // The table takes a moment to come up, which is time enough for a second tap.
        if (IsMatchUnderWay()) {
            // Leaving here also keeps both match counters below from rising twice for one match.
            return;
        }
        engine().preferences.DeleteKey(LocalSetting::OfflineRoomProperties);
        game().Raise<RequestConnectToRoomServer>();
        core().Clear<FakeOnline>();
        core().Replace<TotalGames>(core().Get<TotalGames>().value + 1);
        core().Replace<TotalGameOffline>(core().Get<TotalGameOffline>().value + 1);
    });
}

// The map is the one held in SelectMapBeforeSelectBooster, so that must be set before this is
// called.
void InputService::OnClickPlayOnline() {
    Guard(
        [&] { game().Replace<RequestToUseMap>(core().Get<SelectMapBeforeSelectBooster>().value); });
}

void InputService::OnClickXPBooster() {
    Guard([&] { core().SetFlag<XpBoosterSelected>(!core().Has<XpBoosterSelected>()); });
}

void InputService::OnClickTrophyBooster() {
    Guard([&] { core().SetFlag<TrophyBoosterSelected>(!core().Has<TrophyBoosterSelected>()); });
}

void InputService::OnClickCancelMatchFound() {
    Guard([&] {
        // The timer is gone once it has run out.
        const auto* timer = game().Holder<MatchMaking>().Find<Timer>();
        // Without a timer the wait counts as the full MaxMatchFoundTime. The cast below drops the
        // fraction, so 7.9 is reported as 7.
        const double waited = timer != nullptr
                                  ? timer->value
                                  : GameConfigService::instance().config.MaxMatchFoundTime;
        core().Create<CancelMatchMakingClickEvent>(static_cast<int>(waited));
        core().Create<CancelMatchMaking>();
    });
}

void InputService::OnClickBackToMainMenuEndGame() {
    Guard([&] {
        engine().preferences.DeleteKey(LocalSetting::LastRoomName);
        engine().preferences.DeleteKey(LocalSetting::OfflineRoomProperties);
        auto* ads = FindAdController();
        if (ads != nullptr && GameConfigService::instance().adActivate &&
            ads->IsInterstitialChainReady()) {
            // Every ad that is shown closes once, and the way back waits for it.
            ads->ShowInterstitialChain([input = QPointer(this)] {
                // The ads may outlast this view, hence the QPointer. The callback runs on its own,
                // outside the Guard around this method, and so needs another.
                if (input) {
                    input->Guard([&] { input->ReturnToMenuAfterGame(); });
                }
            });
            // The callback now owns the way back; falling through would send the player to the
            // menu a second time, and before the ads had closed.
            return;
        }
        ReturnToMenuAfterGame();
    });
}

// Has no Guard of its own: both callers, the direct path and the ads' callback, already run it
// inside one.
void InputService::ReturnToMenuAfterGame() {
    core().Raise<MoveToMainMenuAfterGame>();
    core().Create<BackToMainMenu>();
}

void InputService::OnClickBackToMainMenu() {
    Guard([&] { core().Create<BackToMainMenu>(); });
}

void InputService::OnClickReconnect() {
    Guard([&] { game().Raise<ReconnectGame>(); });
}

void InputService::OnClickBackToMainMenuReconnect() {
    Guard([&] {
        PauseRecord::Forget();
        engine().preferences.DeleteKey(LocalSetting::OfflineRoomProperties);
        core().Create<BackToMainMenu>();
    });
}

}  // namespace zidu

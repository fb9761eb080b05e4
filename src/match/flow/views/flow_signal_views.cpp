/*
 * Passes requests from the two worlds on to the interface as signals. Most are sent the moment
 * their component appears. The offer to rejoin waits a second and is checked again, since the
 * player may have acted meanwhile.
 */
#include "match/flow/views/flow_signal_views.h"

#include "match/flow/match_state.h"
#include "shell/components/connection.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/ui_signals.h"

namespace zidu {

void MainMenuView::OnCreate() {
    core().OnAny<BackToMainMenu>(*this, [] { SendSignal(Signals::ShowMainMenu); });
}

void NoInternetView::OnCreate() {
    core().OnAny<ShowNoInternet>(*this, [] { SendSignal(Signals::ShowNoInternetView); });
}

void ComingSoonView::OnCreate() {
    core().OnAny<ShowComingSoonView>(*this, [] { SendSignal(Signals::ShowComingSoon); });
}

void ReconnectView::OnCreate() {
    game().OnAny<PlayerCanReconnectLastGame>(*this, [this](GameEntity offer) {
        // The map is noted now, as the selection can change during the wait; 0 stands in if none
        // is selected.
        const auto* stored = core().Find<SelectedMap>();
        const int mapId = stored != nullptr ? stored->value : 0;
        After(1s, [this, offer, mapId] {
            // The offer may have been withdrawn or another match begun within that second.
            if (offer && !IsMatchUnderWay()) {
                // The menu was open meanwhile, and opening the offline maps selects the first.
                core().Replace<SelectedMap>(mapId);
                SendSignal(Signals::Reconnect);
            }
        });
    });
}

void ConnectionLostView::CreateAnyView() {
    // Three different failures share one screen, so one handler serves them all.
    const auto show = [] { SendSignal(Signals::ConnectionProblem); };
    game().OnAny<DisconnectInMatchMaking>(*this, show);
    game().OnAny<DisconnectInGame>(*this, show);
    game().OnAny<CreateRoomFailed>(*this, show);
}

}  // namespace zidu

/*
 * Shows whether a seat's player is to act and how much time is left, and pulses the seat's picture
 * as a turn begins. CreateAnyView resets the widget and listens to the whole game world;
 * InitListener then ties it to one player, whose Timer drives the countdown. Offline the turn
 * itself starts the pulse, online an early Timer value does.
 */
#include "table/seats/turn_timer_view.h"

#include <algorithm>
#include <cmath>

#include "platform/devices/haptics_player.h"
#include "shell/components/deal.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/timers.h"
#include "shell/components/turns.h"
#include "shell/config/game_config_service.h"
#include "shell/services/audio.h"

namespace zidu {
namespace {

constexpr double kPulseScale = 1.2;

}  // namespace

void TurnTimerView::CreateAnyView() {
    UnLink();
    // A pulse cut short would leave the picture enlarged, hence the scale of 1 after the cancel.
    pulse_.CancelAll();
    profile()->setScale(1);
    set_acting(false);
    set_timed(false);
    const auto refresh = [this] { RefreshActing(); };
    game().OnAny<Start>(*this, [this] { set_timeLeft(1); });
    game().OnAny<Turn>(*this, [this](GameEntity entity) { OnAnyTurn(entity); });
    game().OnAnyRemoved<Turn>(*this, [this](GameEntity entity) {
        // Another seat's loss of the turn leaves this clock running.
        set_timed(timed() && entity != player());
        RefreshActing();
    });
    game().OnAny<MustSetZidu>(*this, refresh);
    game().OnAnyRemoved<MustSetZidu>(*this, refresh);
}

void TurnTimerView::InitListener(GameEntity entity) {
    if (Link(entity)) {
        entity.On<Timer>(link(), [this](const Timer& timer) { OnTimer(timer.value); });
        entity.OnRemoved<Timer>(link(), [this] { set_timed(false); });
        RefreshActing();
    }
}

void TurnTimerView::OnTimer(double elapsed) {
    const double limit = GameConfigService::instance().config.MaxPlayersTimeForPlay;
    // With a limit of 20 and 5.5 elapsed, 14.5 is left: timeLeft is 0.725 and secondsLeft 15.
    const double left = std::clamp(limit - elapsed, 0.0, limit);
    set_timeLeft(left / limit);
    set_secondsLeft(static_cast<int>(std::ceil(left)));
    set_timed(true);
    // A turn that is first seen late, as after a rejoin, gets no pulse.
    if (timeLeft() > 0.9 && timeLeft() <= 0.99 && core().Has<OnlineGame>() && !scaled_) {
        pulse_.CancelAll();
        pulse_.Run(StartOfTurn());
    }
}

void TurnTimerView::OnAnyTurn(GameEntity entity) {
    scaled_ = false;
    RefreshActing();
    if (core().Has<OfflineGame>() && entity == player()) {
        pulse_.CancelAll();
        pulse_.Run(StartOfTurn());
    }
}

void TurnTimerView::RefreshActing() {
    set_acting(player().Has<Turn>() || player().Has<MustSetZidu>());
}

Task TurnTimerView::StartOfTurn() {
    // Set before the first wait, so that Timer values arriving during the swelling start no second
    // pulse.
    scaled_ = true;
    if (player().Has<Self>()) {
        HapticsPlayer::instance().PlayLightImpact();
    }
    co_await ScaleProfile(1, kPulseScale);
    Audio().Play(AudioService::checkbox);
    ScaleProfile(kPulseScale, 1);
}

Tween TurnTimerView::ScaleProfile(double from, double to) {
    return pulse_.Animate(from, to, 0.5s, [this](double scale) { profile()->setScale(scale); });
}

}  // namespace zidu

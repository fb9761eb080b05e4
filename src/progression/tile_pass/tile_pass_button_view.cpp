#include "progression/tile_pass/tile_pass_button_view.h"

#include <QPointer>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/dovrek_app.h"

namespace zidu {
namespace {

Task PlayAndThen(QPointer<FeedbackPlayer> feel, std::function<void()> then) {
    if (feel) {
        co_await feel->PlayAndWait();
    }
    then();
}

void Play(FeedbackPlayer* feel) {
    if (feel != nullptr) {
        feel->PlayAndWait();
    }
}

}  // namespace

void TilePassButtonView::OnCreate() {
    core().OnAny<TilePassActive>(*this, [this] { set_active(true); });
    core().OnAnyRemoved<TilePassActive>(*this, [this] {
        Run(PlayAndThen(endRewardsAnimation(), [this] {
            // A season that started meanwhile keeps the entry.
            set_active(core().Has<TilePassActive>());
        }));
    });
    core().OnAny<TilePassCloseGame>(*this, [this] { CloseGame(); });
    core().OnAny<TilePassNotificationCount>(*this, [this](const TilePassNotificationCount& count) {
        set_notif(count.value);
        // Again at every count, the same one too.
        Play(count.value != 0 ? notifOpenAnimation() : notifCloseAnimation());
    });
    core().OnAny<TilePassFuelCount>(*this, [this] { ShowFuel(); });
    core().OnAny<TilePassNextRewardIndex>(*this, [this] { ShowFuel(); });
    core().OnAny<TilePassReverseTimer>(*this, [this](const TilePassReverseTimer& left) {
        using namespace std::chrono;
        // Shown rounded down, and as nothing once it has run out.
        const auto shown = std::max(left.value, milliseconds::zero());
        set_daysLeft(static_cast<int>(floor<days>(shown).count()));
        set_hoursLeft(static_cast<int>(floor<hours>(shown % days(1)).count()));
    });
    if (core().Has<TilePassCloseGame>()) {
        CloseGame();
    }
    set_active(core().Has<TilePassActive>());
    if (const auto* count = core().Find<TilePassNotificationCount>()) {
        set_notif(count->value);
    }
    ShowFuel();
}

// The fuel of a won match flies into the entry, and only then do its tiles join the badge.
void TilePassButtonView::CloseGame() {
    if (!core().Has<TilePassWinGameToMainMenue>()) {
        return;
    }
    core().Clear<TilePassWinGameToMainMenue>();
    Run(PlayAndThen(fuelAnimation(), [this] {
        core().Create<TilePassFuelAnimationEnd>();
        if (notif() == 0) {
            Play(notifCloseAnimation());
        }
    }));
}

void TilePassButtonView::ShowFuel() {
    const auto* fuel = core().Find<TilePassFuelCount>();
    const auto* next = core().Find<TilePassNextRewardIndex>();
    if (fuel == nullptr || next == nullptr) {
        return;
    }
    set_fuel(fuel->value);
    // Index 0 is a season before its first landing, whose next step is the one onto tile 1.
    const CoreEntity tile =
        core().EntityWith<&TilePassTransactionFreeIndex::value>(std::max(next->value, 1));
    const auto* cost = tile.Find<TilePassTransactionCost>();
    set_cost(cost != nullptr ? static_cast<int>(cost->value) : 0);
}

}  // namespace zidu

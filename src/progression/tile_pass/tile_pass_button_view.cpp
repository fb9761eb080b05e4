#include "progression/tile_pass/tile_pass_button_view.h"

#include <QPointer>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/ui.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

Task PlayAndThen(QPointer<FeedbackPlayer> feel, std::function<void()> then) {
    if (feel) {
        co_await feel->PlayAndWait();
    }
    then();
}

// The cost of the step onto tile `next`; a season before its first landing has next 0, and its
// next step is the one onto tile 1. 0 past the last tile.
int NextStepCost(CoreContext& core, int next) {
    const CoreEntity tile =
        core.EntityWith<&TilePassTransactionFreeIndex::value>(std::max(next, 1));
    const auto* cost = tile.Find<TilePassTransactionCost>();
    return cost != nullptr ? static_cast<int>(cost->value) : 0;
}

// The fuel as the pass's screen will leave it: the steps it covers are bought and flown only when
// the screen shows, so the entry counts them as flown, as its badge does, and shows what is left
// towards the first tile out of reach, with that tile's cost; a cost of 0 once the fuel reaches
// the end of the track.
std::pair<int, int> FuelTowardsNextTile(CoreContext& core, int fuel, int next) {
    for (int tile = std::max(next, 1);; ++tile) {
        const int cost = NextStepCost(core, tile);
        if (cost <= 0 || fuel < cost) {
            return {fuel, cost};
        }
        fuel -= cost;
    }
}

// Rounded down, and as nothing once it has run out.
std::pair<int, int> DaysAndHours(std::chrono::milliseconds left) {
    using namespace std::chrono;
    const auto shown = std::max(left, milliseconds::zero());
    return {static_cast<int>(floor<days>(shown).count()),
            static_cast<int>(floor<hours>(shown % days(1)).count())};
}

void Play(FeedbackPlayer* feel) {
    if (feel != nullptr) {
        feel->PlayAndWait();
    }
}

constexpr Seconds kBringIntoView = 0.1s;

// Each showing of the pass's screen brings the tile that the plane stands on into view, once the
// rows exist: from the track's end to 1 − (next − 1) / N, so 1 for next 1 and past it for next 0.
Task ScrollToPlane(QPointer<TilePassButtonView> view, QPointer<QQuickItem> scroll) {
    CoreContext& core = Contexts::SharedInstance().core;
    co_await Until([view, &core] { return !view || core.Has<TilePassRewardsInstantiated>(); });
    co_await NextFrame();
    if (!view || !scroll) {
        co_return;
    }
    SetVerticalNormalizedPosition(*scroll, 0);
    co_await NextFrame();
    if (!view || !scroll) {
        co_return;
    }
    const auto* next = core.Find<TilePassNextRewardIndex>();
    const double to = 1.0 - (static_cast<double>(next != nullptr ? next->value : 0) - 1.0) /
                                TilePassService::instance().TrackLength();
    view->Animate(VerticalNormalizedPosition(*scroll), to, kBringIntoView,
                  [scroll](double position) {
                      if (scroll) {
                          SetVerticalNormalizedPosition(*scroll, position);
                      }
                  });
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
        set_notifOpen(count.value != 0);
        Play(notifOpen() ? notifOpenAnimation() : notifCloseAnimation());
    });
    core().OnAny<TilePassFuelCount>(*this, [this] { ShowFuel(); });
    core().OnAny<TilePassNextRewardIndex>(*this, [this] { ShowFuel(); });
    ui().OnAny<UiVisibleView>(*this, [this](const UiVisibleView& shown) {
        TilePassReferences* references = TilePassReferences::Instance(engine());
        if (references == nullptr || references->tilePass() == nullptr ||
            references->tilePassScrollRect() == nullptr ||
            shown.viewCategory != references->tilePass()->category().toStdString() ||
            shown.viewName != references->tilePass()->name().toStdString()) {
            return;
        }
        Run(ScrollToPlane(this, references->tilePassScrollRect()));
    });
    core().OnAny<TilePassReverseTimer>(*this, [this](const TilePassReverseTimer& left) {
        const auto [days, hours] = DaysAndHours(left.value);
        set_daysLeft(days);
        set_hoursLeft(hours);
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
    if (!core().Has<TilePassWinGameToMainMenu>()) {
        return;
    }
    core().Clear<TilePassWinGameToMainMenu>();
    // The badge opens or closes by the count that follows; closing it here as well would hide
    // the badge that the count is about to open.
    Run(PlayAndThen(fuelAnimation(), [this] { core().Create<TilePassFuelAnimationEnd>(); }));
}

void TilePassButtonView::ShowFuel() {
    const auto* fuel = core().Find<TilePassFuelCount>();
    const auto* next = core().Find<TilePassNextRewardIndex>();
    if (fuel == nullptr || next == nullptr) {
        return;
    }
    const auto [left, cost] = FuelTowardsNextTile(core(), fuel->value, next->value);
    set_fuel(left);
    set_cost(cost);
}

void TilePassCountView::OnCreate() {
    core().OnAny<TilePassFuelCount>(
        *this, [this](const TilePassFuelCount& fuel) { ShowFuel(fuel.value); });
    core().OnAny<TilePassNextRewardIndex>(
        *this, [this](const TilePassNextRewardIndex& next) { set_nextReward(next.value); });
    if (const auto* fuel = core().Find<TilePassFuelCount>()) {
        ShowFuel(fuel->value);
    }
    if (const auto* next = core().Find<TilePassNextRewardIndex>()) {
        set_nextReward(next->value);
    }
}

// Past the last tile it goes on showing what it showed.
void TilePassCountView::ShowFuel(int fuel) {
    const auto* next = core().Find<TilePassNextRewardIndex>();
    if (next == nullptr || next->value >= TilePassService::instance(engine()).TrackLength()) {
        return;
    }
    const int cost = NextStepCost(core(), next->value);
    if (cost <= 0) {
        return;
    }
    set_fuel(fuel);
    set_cost(cost);
    set_slider(std::min(1.0, static_cast<double>(fuel) / cost));
}

void TilePassTimerView::OnCreate() {
    core().OnAny<TilePassReverseTimer>(*this,
                                       [this](CoreEntity timer, const TilePassReverseTimer& left) {
                                           if (timer.Has<TilePassTimer>()) {
                                               const auto [days, hours] = DaysAndHours(left.value);
                                               set_daysLeft(days);
                                               set_hoursLeft(hours);
                                           }
                                       });
}

}  // namespace zidu

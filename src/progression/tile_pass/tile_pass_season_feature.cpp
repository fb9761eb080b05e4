// A season of the pass: loaded at start, started at a level, counted down to its end, and kept in
// the store; once active it has its tiles and the badge its first count.
#include "progression/progression_features.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_features.h"
#include "progression/tile_pass/tile_pass_world.h"
#include "shell/catalog_keys.h"
#include "shell/components/currencies.h"
#include "shell/components/levels.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

using namespace tile_pass;

// The load waits for the fuel currency's entity to appear, because LoadTilePassActiveSystem either
// zeroes the fuel balance or takes it over as the season's count.
struct RequestLoadTilePassActiveAtStartSystem : ReactiveSystem<Added<EconomyCurrency>> {
    bool Filter(Entity currency) {
        return currency.Get<EconomyCurrency>().name == CatalogKeys::Currencies::fuel;
    }
    void Execute(Batch) { core.Raise<RequestLoadTilePass>(); }
};

// Settles from the store whether a season runs. No stored cycle or a spent season leaves
// TilePassActive off, a cycle other than today's is finished and reset, and a live one raises
// TilePassActive, on which the tiles, badge and timer are made.
struct LoadTilePassActiveSystem : ReactiveSystem<Added<RequestLoadTilePass>> {
    void Execute(Batch) {
        const int stored = Prefs().GetInt(Keys::TilePassCycle, -1);
        const TilePassDay today = Pass().Today();
        // Fuel can be won with no season running, so the balance is emptied here and a season to
        // come starts from 0.
        if (stored == -1) {
            EconomyServices::CurrencyService().SetCurrencyBalance(CatalogKeys::Currencies::fuel, 0);
            core.Clear<TilePassActive>();
            return;
        }
        // The stored season belongs to another period. The reset writes -1 as the cycle, so the
        // next load takes the branch above.
        if (stored != today.cycle) {
            core.Clear<TilePassActive>();
            Pass().ShowTilePassFinished();
            Pass().ResetTilePassStateToStart();
            return;
        }
        // With 7 cycle days, day 7 still loads and day 8 does not. The stored cycle is left as it
        // is, so the reset above can still follow once the cycle changes.
        if (Prefs().GetInt(Keys::TilePassEndRewards, 0) == 1 ||
            today.dayInPeriod > Pass().config.calendar.tilePassCycleDays) {
            core.Clear<TilePassActive>();
            return;
        }
        const int next = Prefs().GetInt(Keys::TilePassNextRewardIndex, 0);
        // A step that was paid for and not landed on, because the game closed in the flight. The
        // flight onto tile 0 is paid by no step: its landing, and the on-boarding, come again.
        if (next >= 2 && Prefs().GetInt(Keys::TilePassLastGivenReward, -1) < next - 1) {
            // A next index of 5 with 3 as the last given tile means that the step to tile 4 was
            // paid but not landed: 4 is stored, and CreateTilePassTransactionSystem then marks
            // tile 4 as given.
            Prefs().SetInt(Keys::TilePassLastGivenReward, next - 1);
            // On a track of 31 tiles, a flight lost on the way to tile 30 was the last one, so the
            // season is closed here.
            if (next - 1 >= Pass().TrackLength() - 1) {
                Prefs().SetInt(Keys::TilePassEndRewards, 1);
                core.Clear<TilePassActive>();
                return;
            }
        }
        core.Raise<TilePassActive>();
        core.Replace<TilePassFuelCount>(FuelBalance());
        core.Replace<TilePassNextRewardIndex>(next);
        Prefs().SetInt(Keys::ShowTilePassFinish, 0);
        // CreateTilePassTransactionSystem reads this flag when it decides whether the paid tiles
        // reached so far are given.
        core.SetFlag<TilePassVIPActive>(Prefs().GetInt(Keys::TilePassVIPActive, 0) == 1);
        core.SetFlag<TilePassSuperVIPActive>(Prefs().GetInt(Keys::TilePassSuperVIPActive, 0) == 1);
    }
};

struct CreateTilePassNotificationFuelCountSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        core.Replace<TilePassNotificationNextRewardIndex>(
            Prefs().GetInt(Keys::TilePassNotificationNextRewardIndex, 1));
        core.Replace<TilePassNotificationFuelCount>(
            Prefs().GetInt(Keys::TilePassNotificationFuelCount, 0));
    }
};

struct TilePassStartSystem : ReactiveSystem<Added<RequestStartTilePass>> {
    void Execute(Batch requests) {
        // The requests are used up whatever comes of them, and several in one batch start a single
        // season.
        for (const Entity request : requests) {
            request.Destroy();
        }
        const TilePassDay today = Pass().Today();
        // With 7 cycle days, day 6 may still start a season and day 7 may not.
        if (core.Has<TilePassActive>() ||
            today.dayInPeriod >= Pass().config.calendar.tilePassCycleDays) {
            return;
        }
        Prefs().SetInt(Keys::ShowTilePassStart, 1);
        core.Raise<TilePassActive>();
        Prefs().SetInt(Keys::TilePassCycle, today.cycle);
        core.Replace<TilePassFuelCount>(0);
        core.Replace<TilePassNextRewardIndex>(0);
        // The level that started it is on disk already, saved with the economy, and a start that
        // finds the level without the season zeroes the fuel won before it.
        LogFailure("Saving the season's start", [] { Prefs().PerformSave(); });
        // Opened over the menu only: a level reached on a match's result or in a popup would
        // otherwise be taken from the player. The menu's entry shows the season meanwhile.
        if (IsVisibleView("MainMenu")) {
            SendSignal(Signals::TilePassStart);
        }
    }
};

struct CreateTilePassTransactionSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        // Tile 0 counts as given from the start of a season: with 0 or nothing stored, 0 >= 0
        // holds. With 4 stored, free tiles 0 to 4 are given, and paid tiles 0 to 4 as well if the
        // VIP pass is active.
        const int lastGiven = Prefs().GetInt(Keys::TilePassLastGivenReward, 0);
        const TilePassService& pass = Pass();
        for (int i = 0; i < pass.TrackLength(); ++i) {
            Make(pass.tilePassFreeRewardTransactions[i], i, lastGiven >= i)
                .Add<TilePassTransactionFreeIndex>(i);
        }
        const bool vip = core.Has<TilePassVIPActive>();
        for (int i = 0; i < pass.TrackLength(); ++i) {
            Make(pass.tilePassVipRewardTransactions[i], i, vip && lastGiven >= i)
                .Add<TilePassTransactionVIPIndex>(i);
        }
    }

    CoreEntity Make(const std::string& key, int index, bool given) {
        const CoreEntity tile = core.Create();
        // Fuel entry k leads from tile k to k + 1, so tile 5 takes its cost from entry 4, and tile
        // 0 has neither entry nor cost.
        if (index >= 1) {
            const FoundationEntity step =
                PassTransaction(foundation, Pass().tilePassFuelTransactions[index - 1]);
            if (const auto* virtualStep = step.Find<VirtualTransaction>()) {
                for (const economy::Exchange& cost : virtualStep->values->costs) {
                    if (dynamic_cast<const economy::Currency*>(cost.tradableDefinition)) {
                        tile.Replace<TilePassTransactionCost>(cost.amount);
                    }
                }
            }
        }
        tile.SetFlag<TilePassClaimed>(Prefs().GetInt(SaveKey(key), 0) == 1);
        const FoundationEntity reward = PassTransaction(foundation, key);
        if (reward) {
            const auto& payout = reward.Get<Transaction>().values->payout;
            TilePassTransactionItemPayout items;
            for (const economy::Exchange& entry : payout) {
                if (dynamic_cast<const economy::Currency*>(entry.tradableDefinition)) {
                    tile.Replace<TilePassTransactionCurrencyPayout>(entry.tradableDefinition,
                                                                    entry.amount);
                } else {
                    // The lists grow with each item and are written whole again, so the last write
                    // holds them all.
                    items.payout.push_back(entry.tradableDefinition);
                    items.amount.push_back(entry.amount);
                    tile.Replace<TilePassTransactionItemPayout>(items.payout, items.amount);
                }
            }
            // A payout of one currency and two items makes a box of 3. ShowRewards then leaves the
            // amount blank.
            if (payout.size() > 1) {
                tile.Replace<TilePassTransactionBox>(static_cast<int>(payout.size()));
            }
        }
        tile.SetFlag<TilePassGiveReward>(given);
        return tile;
    }
};

struct CreateTilePassNotificationCountSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        // Claimed ones too: their marks, loaded in this frame, come off with the decrease.
        if (!core.Has<TilePassNotificationCount>()) {
            core.Replace<TilePassNotificationCount>(core.Count<TilePassGiveReward>() +
                                                    PredictedNotLanded());
        }
    }

    // The tiles that won fuel was counted to reach and the plane has not landed on yet. Their
    // place on the badge of an earlier run went with that run; the landings add nothing.
    int PredictedNotLanded() {
        // With a predicted index of 6 and 3 landed, tiles 4 and 5 are outstanding: 2 on the badge,
        // or 4 with the paid lane. A landing already past the prediction gives 0.
        const int predicted = Prefs().GetInt(Keys::TilePassNotificationNextRewardIndex, 1) - 1;
        const int landed = Prefs().GetInt(Keys::TilePassLastGivenReward, 0);
        return std::max(predicted - landed, 0) * (core.Has<TilePassVIPActive>() ? 2 : 1);
    }
};

struct UpdateTilepassDeltaTimeSystem : System {
    void Execute() {
        // Replaced on each run, even with an equal value, since its arrival is the tick for
        // UpdateTilePassReverseTimerSystem.
        core.Replace<TilepassDeltaTime>(static_cast<float>(engine.clock.Delta().count()));
    }
};

struct CreateTilePassTimerSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        // The clock is read once, so that the season's end and the time left to it come from the
        // same moment. From here on the countdown lives on frame deltas and does not read the
        // clock.
        const LocalTime now = Pass().CurrentDateTime();
        const auto left = TilePassSeasonEnd(Pass().config.calendar, now) - now;
        core.Create<TilePassTimer>().Replace<TilePassReverseTimer>(
            std::chrono::round<std::chrono::milliseconds>(left));
    }
};

struct UpdateTilePassReverseTimerSystem : ReactiveSystem<Added<TilepassDeltaTime>> {
    void Execute(Batch) {
        const auto delta = std::chrono::round<std::chrono::milliseconds>(
            std::chrono::duration<double>(core.Get<TilepassDeltaTime>().value));
        for (const CoreEntity timer : core.With<TilePassReverseTimer>()) {
            timer.Replace<TilePassReverseTimer>(timer.Get<TilePassReverseTimer>().value - delta);
        }
    }
};

struct FinishTilePassSystem : ReactiveSystem<Added<TilePassReverseTimer>> {
    // A timer at zero or below passes once: the reset marks it with TilePassDestroy and clears
    // TilePassActive, and either one stops the later ticks.
    bool Filter(Entity timer) {
        return timer.Has<TilePassTimer>() && !timer.Has<TilePassDestroy>() &&
               timer.Get<TilePassReverseTimer>().value <= std::chrono::milliseconds::zero() &&
               core.Has<TilePassActive>() && Prefs().GetInt(Keys::ShowTilePassFinish, 0) == 0;
    }
    void Execute(Batch) {
        // ShowTilePassFinished merely starts a wait of a second, so the state is reset by the time
        // its signal goes out. The load can call the two in the other order for the same reason.
        Pass().ResetTilePassStateToStart();
        Pass().ShowTilePassFinished();
    }
};

// Stores the value that core holds now, not one from the batch. kKey is a reference, so its
// argument must have static storage, as the constants in TilePassPrefKeys do.
template <class Stored, const SaveKey& kKey>
struct SaveTilePassValueSystem : ReactiveSystem<Added<Stored>> {
    using Batch = ReactiveSystem<Added<Stored>>::Batch;
    void Execute(Batch) { Prefs().SetInt(kKey, this->core.template Get<Stored>().value); }
};

struct SaveTilePassEndRewardsSystem : ReactiveSystem<Added<TilePassEndRewards>> {
    // Removing the flag stores nothing, so ResetTilePassStateToStart puts the 0 back itself.
    void Execute(Batch) { Prefs().SetInt(Keys::TilePassEndRewards, 1); }
};

// Comes back to the menu from a match; the entry button plays the fuel effect if it was won.
struct TilePassCloseGameOnMenuSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        return view.Get<UiVisibleView>().viewName == "MainMenu" &&
               core.Has<TilePassWinGameToMainMenu>();
    }
    void Execute(Batch) { Pass().CloseGame(); }
};

struct ActiveTilePassSystem : ReactiveSystem<Added<LumLevel>> {
    void Execute(Entity level) { Pass().RequestStartTilePass(level.Get<LumLevel>().value); }
};

}  // namespace

Feature ActiveTilePassFeature() { return Feature::Of<ActiveTilePassSystem>(); }

Feature TilePassSeasonFeature() {
    // The tiles stand before the badge's count, which counts them, and both come after the load
    // and the start that raise TilePassActive.
    return Feature::Of<RequestLoadTilePassActiveAtStartSystem, LoadTilePassActiveSystem,
                       CreateTilePassNotificationFuelCountSystem, TilePassStartSystem,
                       CreateTilePassTransactionSystem, CreateTilePassNotificationCountSystem>();
}

Feature TilePassCountdownFeature() {
    return Feature::Of<UpdateTilepassDeltaTimeSystem, CreateTilePassTimerSystem,
                       UpdateTilePassReverseTimerSystem, FinishTilePassSystem>();
}

Feature TilePassSaveFeature() {
    // ResetTilePassStateToStart replaces the three values kept here without writing their keys, so
    // their reset reaches the store through these systems.
    return Feature::Of<
        SaveTilePassValueSystem<TilePassNotificationNextRewardIndex,
                                Keys::TilePassNotificationNextRewardIndex>,
        SaveTilePassEndRewardsSystem,
        SaveTilePassValueSystem<TilePassNextRewardIndex, Keys::TilePassNextRewardIndex>,
        SaveTilePassValueSystem<TilePassNotificationFuelCount,
                                Keys::TilePassNotificationFuelCount>>();
}

Feature TilePassBackToMenuFeature() { return Feature::Of<TilePassCloseGameOnMenuSystem>(); }

}  // namespace zidu

#include "progression/progression_features.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_landing.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/currencies.h"
#include "shell/components/levels.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/gf_constant.h"
#include "shell/services/gf_service.h"
#include "shell/services/reward_view.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

namespace Keys = TilePassPrefKeys;

// The view whose every showing buys the next step while one is ready.
constexpr std::string_view kTilePassView = "TilePass";

TilePassService& Pass() { return TilePassService::instance(); }
IGFSaveService& Prefs() { return GFService::PlayerPrefs(); }

// Whether the view just shown is the pass's screen, as its references name it.
bool ShowsTilePass(UiEntity view) {
    const TilePassReferences* references = TilePassReferences::Instance(Engine::Current());
    return references != nullptr && references->IsTilePass(view.Get<UiVisibleView>().viewName);
}

int FuelBalance() {
    return static_cast<int>(
        GFService::CurrencyService().GetCurrencyBalance(GFConstant::Currencies::fuel));
}

CoreEntity FreeTile(CoreContext& core, int index) {
    return core.EntityWith<&TilePassTransactionFreeIndex::value>(index);
}
CoreEntity VipTile(CoreContext& core, int index) {
    return core.EntityWith<&TilePassTransactionVIPIndex::value>(index);
}

// Whether the fuel covers the step onto the next tile; 0 and 1 both mean tile 1. Nothing is
// ready while no season has its index and tiles.
bool FuelCoversNextStep(CoreContext& core) {
    const auto* next = core.Find<TilePassNextRewardIndex>();
    const auto* fuel = core.Find<TilePassFuelCount>();
    if (next == nullptr || fuel == nullptr || next->value >= Pass().TrackLength()) {
        return false;
    }
    const CoreEntity tile = FreeTile(core, std::max(next->value, 1));
    const auto* cost = tile.Find<TilePassTransactionCost>();
    if (cost == nullptr || cost->value <= 0) {
        return false;
    }
    return static_cast<float>(fuel->value) / static_cast<float>(cost->value) >= 1.0F;
}

// Buys the step onto tile `to`. A failure leaves the next showing or landing to try again.
void BuyStep(CoreContext& core, int to) {
    if (to < 1 || to > static_cast<int>(Pass().TilePassFuelTransactions.size())) {
        return;
    }
    core.Raise<TilePassStepUnderWay>();
    // Stored in the frame that pays the fuel, which the save then never holds without the step:
    // the success comes a frame later, and a load counts a paid step as landed.
    const auto* next = core.Find<TilePassNextRewardIndex>();
    const int before = next != nullptr ? next->value : to;
    Prefs().SetInt(Keys::TilePassNextRewardIndex, to + 1);
    GFService::TransactionService().PurchaseTransaction(
        Pass().TilePassFuelTransactions[to - 1], nullptr,
        [&core, before](const economy::BaseTransaction&, const std::string&) {
            Prefs().SetInt(Keys::TilePassNextRewardIndex, before);
            core.Clear<TilePassStepUnderWay>();
        });
}

void AddToBadge(CoreContext& core, int tiles) {
    if (const auto* count = core.Find<TilePassNotificationCount>()) {
        core.Replace<TilePassNotificationCount>(count->value + tiles);
    }
}

// Gives the tile's rewards and chains the next step.
void Land(CoreContext& core, CoreEntity tile) {
    const int index = tile.Get<TilePassTransactionFreeIndex>().value;
    tile.Raise<TilePassGiveReward>();
    if (core.Has<TilePassVIPActive>()) {
        if (const CoreEntity paid = VipTile(core, index)) {
            paid.Raise<TilePassGiveReward>();
        }
    }
    Prefs().SetInt(Keys::TilePassLastGivenReward, index);
    core.Clear<TilePassRewardReady, TilePassStepUnderWay>();
    if (index >= Pass().TrackLength() - 1) {
        core.Raise<TilePassEndRewards>();
    }
    if (!core.Has<TilePassEndRewards>() && FuelCoversNextStep(core)) {
        core.Raise<TilePassRewardReady>();
    }
    tile.Raise<PlaneAnimationEnd>();
}

struct UpdateTilepassDeltaTimeSystem : System {
    void Execute() {
        core.Replace<TilepassDeltaTime>(static_cast<float>(engine.clock.Delta().count()));
    }
};

struct TilePassClaimAllSystem : ReactiveSystem<Added<TilePassClickClaimAll>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        for (const CoreEntity tile : core.With<TilePassGiveReward>()) {
            if (tile.Has<TilePassClaimed>() || tile.Has<TilePassClaiming>()) {
                continue;
            }
            if (const auto* free = tile.Find<TilePassTransactionFreeIndex>()) {
                core.Create<TilePassClickClaimIndex>(free->value);
            } else if (const auto* paid = tile.Find<TilePassTransactionVIPIndex>()) {
                core.Create<TilePassClickClaimIndex>(paid->value).Raise<TilePassRewardVIP>();
            }
        }
    }
};

struct RequestLoadTilePassActiveAtStartSystem : ReactiveSystem<Added<GFCurrency>> {
    bool Filter(Entity currency) {
        return currency.Get<GFCurrency>().name == GFConstant::Currencies::fuel;
    }
    void Execute(Batch) { core.Raise<RequestLoadTilePass>(); }
};

struct LoadTilePassActiveSystem : ReactiveSystem<Added<RequestLoadTilePass>> {
    void Execute(Batch) {
        const int stored = Prefs().GetInt(Keys::TilePassCycle, -1);
        const TilePassDay today = Pass().Today();
        if (stored == -1) {
            GFService::CurrencyService().SetCurrencyBalance(GFConstant::Currencies::fuel, 0);
            core.Clear<TilePassActive>();
            return;
        }
        if (stored != today.cycle) {
            core.Clear<TilePassActive>();
            Pass().ShowTilePassFinished();
            Pass().ResetTilePassStateToStart();
            return;
        }
        if (Prefs().GetInt(Keys::TilePassEndRewards, 0) == 1 ||
            today.dayInPeriod > Pass().Config.calendar.TilePassCycleDays) {
            core.Clear<TilePassActive>();
            return;
        }
        const int next = Prefs().GetInt(Keys::TilePassNextRewardIndex, 0);
        // A step that was paid for and not landed on, because the game closed in the flight.
        if (next >= 1 && Prefs().GetInt(Keys::TilePassLastGivenReward, -1) < next - 1) {
            Prefs().SetInt(Keys::TilePassLastGivenReward, next - 1);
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
        for (const Entity request : requests) {
            request.Destroy();
        }
        const TilePassDay today = Pass().Today();
        if (core.Has<TilePassActive>() ||
            today.dayInPeriod >= Pass().Config.calendar.TilePassCycleDays) {
            return;
        }
        Prefs().SetInt(Keys::ShowTilePassStart, 1);
        core.Raise<TilePassActive>();
        Prefs().SetInt(Keys::TilePassCycle, today.cycle);
        core.Replace<TilePassFuelCount>(0);
        core.Replace<TilePassNextRewardIndex>(0);
        // Opened over the menu only: a level reached on a match's result or in a popup would
        // otherwise be taken from the player. The menu's entry shows the season meanwhile.
        if (IsVisibleView("MainMenu")) {
            SendSignal(Signals::TilePassStart);
        }
    }
};

struct ShowOnboardingTilePassSystem : ReactiveSystem<Added<TilePassOnBoardingMode>> {
    bool Filter(Entity) { return core.Has<TilePassOnBoardingMode>(); }
    void Execute(Batch) { SendSignal(Signals::TilePassOnBoarding); }
};

struct CreateTilePassTransactionSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        const int lastGiven = Prefs().GetInt(Keys::TilePassLastGivenReward, 0);
        const TilePassService& pass = Pass();
        for (int i = 0; i < pass.TrackLength(); ++i) {
            Make(pass.TilePassFreeRewardTransactions[i], i, lastGiven >= i)
                .Add<TilePassTransactionFreeIndex>(i);
        }
        const bool vip = core.Has<TilePassVIPActive>();
        for (int i = 0; i < pass.TrackLength(); ++i) {
            Make(pass.TilePassVIPRewardTransactions[i], i, vip && lastGiven >= i)
                .Add<TilePassTransactionVIPIndex>(i);
        }
    }

    CoreEntity Make(const std::string& key, int index, bool given) {
        const CoreEntity tile = core.Create();
        if (index >= 1) {
            const FoundationEntity step =
                PassTransaction(foundation, Pass().TilePassFuelTransactions[index - 1]);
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
                    items.payout.push_back(entry.tradableDefinition);
                    items.amount.push_back(entry.amount);
                    tile.Replace<TilePassTransactionItemPayout>(items.payout, items.amount);
                }
            }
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
        const int predicted = Prefs().GetInt(Keys::TilePassNotificationNextRewardIndex, 1) - 1;
        const int landed = Prefs().GetInt(Keys::TilePassLastGivenReward, 0);
        return std::max(predicted - landed, 0) * (core.Has<TilePassVIPActive>() ? 2 : 1);
    }
};

struct TilePassInitialRewardSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) { return ShowsTilePass(view); }
    void Execute(Batch) {
        if (core.Has<TilePassActive>() && !Prefs().HasKey(Keys::TilePassLastGivenReward)) {
            core.Raise<TilePassOnBoardingMode>();
        }
    }
};

struct MyTilePassInitialRewardSystem : ReactiveSystem<Added<TilePassRewardsInstantiated>> {
    void Execute(Batch) {
        if (Prefs().GetInt(Keys::TilePassLastGivenReward, -1) <= 0) {
            if (const CoreEntity tile = FreeTile(core, 0)) {
                core.Raise<TilePassStepUnderWay>();
                tile.Raise<TilePassPlane>();
                core.Replace<TilePassNextRewardIndex>(1);
            }
        }
    }
};

struct CreateTilePassTimerSystem : ReactiveSystem<Added<TilePassActive>> {
    void Execute(Batch) {
        const LocalTime now = Pass().CurrentDateTime();
        const auto left = TilePassSeasonEnd(Pass().Config.calendar, now) - now;
        core.Create<TilePassTimer>().Replace<TilePassReverseTimer>(
            std::chrono::round<std::chrono::milliseconds>(left));
    }
};

struct TilePassVipTransactionSystem : ReactiveSystem<Added<TilePassBuyVIP>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        GFService::TransactionService().PurchaseTransaction(Pass().TilePassVIPTransaction);
    }
};

struct TilePassSuperVipTransactionSystem : ReactiveSystem<Added<TilePassBuySuperVIP>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        if (!core.Has<TilePassSuperVIPActive>()) {
            GFService::TransactionService().PurchaseTransaction(Pass().TilePassSuperVIPTransaction);
        }
    }
};

template <const std::string TilePassService::*kProduct>
struct OnPassBought : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnIAPTransactionPurchaseSuccess>().value->key == Pass().*kProduct;
    }

    // The paid rewards of the tiles already reached; a pass held before gave them already.
    void OpenPaidLane() {
        const bool held = core.Has<TilePassVIPActive>();
        Prefs().SetInt(Keys::TilePassVIPActive, 1);
        if (!core.Has<TilePassActive>()) {
            return;
        }
        core.Raise<TilePassVIPActive>();
        if (held) {
            return;
        }
        const int next = core.Get<TilePassNextRewardIndex>().value;
        AddToBadge(core, next);
        for (int i = 0; i < next; ++i) {
            const CoreEntity tile = VipTile(core, i);
            if (tile && !tile.Has<TilePassClaimed>()) {
                tile.Raise<TilePassGiveReward>();
            }
        }
    }
};

struct TilePassVipTransactionSuccessSystem
    : OnPassBought<&TilePassService::TilePassVIPTransaction> {
    void Execute(Batch) { OpenPaidLane(); }
};

struct TilePassSuperVipTransactionSuccessSystem
    : OnPassBought<&TilePassService::TilePassSuperVIPTransaction> {
    void Execute(Batch) {
        OpenPaidLane();
        Prefs().SetInt(Keys::TilePassSuperVIPActive, 1);
        if (core.Has<TilePassActive>()) {
            core.Raise<TilePassSuperVIPActive>();
            core.Replace<TilePassFuelCount>(FuelBalance());
        }
    }
};

// The rows are made at the screen's first showing in a run. A later season in the same run binds
// them to its own tiles at its first showing.
struct TilePassInstantiateRewardsSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        const TilePassReferences* references = TilePassReferences::Instance(engine);
        if (!ShowsTilePass(view) || references->tilePassRewardParent() == nullptr ||
            !core.Has<TilePassActive>()) {
            return false;
        }
        return references->tilePassRewardParent()->childItems().isEmpty() ||
               (!core.Has<TilePassRewardsInstantiated>() && !making_.IsActive());
    }
    void Execute(Batch) {
        if (!making_.IsActive()) {
            making_ = engine.detached.Run(Pass().InstantiateTilePassRewards());
        }
    }

    Tween making_;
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
    bool Filter(Entity timer) {
        return timer.Has<TilePassTimer>() && !timer.Has<TilePassDestroy>() &&
               timer.Get<TilePassReverseTimer>().value <= std::chrono::milliseconds::zero() &&
               core.Has<TilePassActive>() && Prefs().GetInt(Keys::ShowTilePassFinish, 0) == 0;
    }
    void Execute(Batch) {
        Pass().ResetTilePassStateToStart();
        Pass().ShowTilePassFinished();
    }
};

struct TilePassRewardTransactionSystem : ReactiveSystem<Added<TilePassClickClaimIndex>> {
    void Execute(Entity request) {
        const int index = request.Get<TilePassClickClaimIndex>().value;
        const bool paid = request.Has<TilePassRewardVIP>();
        request.Destroy();
        const CoreEntity tile = paid ? VipTile(core, index) : FreeTile(core, index);
        // Only a reached reward is paid, and once.
        if (!tile || !tile.Has<TilePassGiveReward>() || tile.Has<TilePassClaimed>() ||
            tile.Has<TilePassClaiming>()) {
            return;
        }
        tile.Raise<TilePassClaiming>();
        const auto& list =
            paid ? Pass().TilePassVIPRewardTransactions : Pass().TilePassFreeRewardTransactions;
        // Marked in the frame that pays, so that the save never holds the payout without the
        // mark: its success is heard a frame later, and a kill in between would pay it again.
        const SaveKey claimed(list[index]);
        Prefs().SetInt(claimed, 1);
        GFService::TransactionService().PurchaseTransaction(
            list[index], nullptr,
            [tile, claimed](const economy::BaseTransaction&, const std::string&) {
                Prefs().SetInt(claimed, 0);
                tile.Clear<TilePassClaiming>();
            });
    }
};

template <const char* const* kLane>
struct OnRewardClaimed : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    static constexpr bool kPaid = kLane == &GFConstant::Tag::Vip;
    bool Filter(Entity bought) { return bought.Get<Tags>().Has(GFConstant::Tag::TilePass, *kLane); }
    void Execute(Entity bought) {
        const economy::VirtualTransaction* reward =
            bought.Get<OnVirtualTransactionPurchaseSuccess>().value;
        const auto& list =
            kPaid ? Pass().TilePassVIPRewardTransactions : Pass().TilePassFreeRewardTransactions;
        const auto found = std::ranges::find(list, reward->key);
        if (found == list.end()) {
            return;
        }
        const int index = static_cast<int>(found - list.begin());
        // The request marked it already; this keeps it so for a purchase made otherwise.
        Prefs().SetInt(SaveKey(reward->key), 1);
        if (const CoreEntity tile = kPaid ? VipTile(core, index) : FreeTile(core, index)) {
            tile.Clear<TilePassClaiming>();
            tile.Raise<TilePassClaimed>();
            tile.Replace<ShowTilePassFloatingReward>(reward);
        }
    }
};
using TilePassFreeRewardTransactionSuccessSystem = OnRewardClaimed<&GFConstant::Tag::Free>;
using TilePassVIPRewardTransactionSuccessSystem = OnRewardClaimed<&GFConstant::Tag::Vip>;

struct TilePassTransactionSuccessfulSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnVirtualTransactionPurchaseSuccess>().value->key ==
               Pass().TilePassTransaction;
    }
    void Execute(Batch) { core.Replace<TilePassFuelCount>(FuelBalance()); }
};

struct TilePassTransactionSystem : ReactiveSystem<Added<AddTilePass>> {
    void Execute(Entity won) {
        for (int unit = 0; unit < won.Get<AddTilePass>().value; ++unit) {
            GFService::TransactionService().PurchaseTransaction(Pass().TilePassTransaction);
        }
    }
};

// What the fuel counter decides: the fuel covers the next step.
struct TilePassCountReadinessSystem
    : ReactiveSystem<Added<TilePassFuelCount>, Added<TilePassNextRewardIndex>> {
    void Execute(Batch) {
        if (FuelCoversNextStep(core)) {
            core.Raise<TilePassRewardReady>();
        }
    }
};

// The lowest tile neither reached nor claimed: the step onto it.
int NextStepTile(CoreContext& core) {
    int lowest = -1;
    for (const CoreEntity tile : core.With<TilePassTransactionFreeIndex>()) {
        if (tile.Has<TilePassClaimed>() || tile.Has<TilePassGiveReward>()) {
            continue;
        }
        const int index = tile.Get<TilePassTransactionFreeIndex>().value;
        lowest = lowest < 0 ? index : std::min(lowest, index);
    }
    return lowest;
}

// The plane is put on tile 0 a frame after the rows exist, and lands there before it flies on.
bool AwaitsFirstLanding(CoreContext& core) {
    const CoreEntity first = FreeTile(core, 0);
    return Prefs().GetInt(Keys::TilePassLastGivenReward, -1) <= 0 && first &&
           !first.Has<PlaneAnimationEnd>();
}

// Before the rows exist the plane cannot fly, and while it flies its step is paid.
bool MayBuyStep(CoreContext& core) {
    return core.Has<TilePassRewardReady>() && core.Has<TilePassRewardsInstantiated>() &&
           !core.Has<TilePassStepUnderWay>() && core.Has<TilePassActive>() &&
           !AwaitsFirstLanding(core);
}

struct CheckTilePassRewardsSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        return view.Get<UiVisibleView>().viewName == kTilePassView && MayBuyStep(core);
    }
    void Execute(Batch) { BuyStep(core, NextStepTile(core)); }
};

// A showing that came before its rows buys the step once they exist.
struct CheckTilePassRewardsWhenMadeSystem : ReactiveSystem<Added<TilePassRewardsInstantiated>> {
    bool Filter(Entity) { return IsVisibleView(kTilePassView) && MayBuyStep(core); }
    void Execute(Batch) { BuyStep(core, NextStepTile(core)); }
};

struct ContinueTilePassPlaneAnimationSystem : ReactiveSystem<Added<PlaneAnimationEnd>> {
    void Execute(Entity tile) {
        const CoreEntity next = FreeTile(core, tile.Get<TilePassTransactionFreeIndex>().value + 1);
        if (core.Has<TilePassRewardReady>() && !core.Has<TilePassStepUnderWay>() && next &&
            !next.Has<TilePassGiveReward>()) {
            BuyStep(core, next.Get<TilePassTransactionFreeIndex>().value);
        }
    }
};

struct TilePassFuelTransactionSuccessSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<Tags>().Has(GFConstant::Tag::TilePass, GFConstant::Tag::Fuel);
    }
    void Execute(Entity bought) {
        const auto* step = bought.Get<OnVirtualTransactionPurchaseSuccess>().value;
        const int to = static_cast<int>(step->GetStaticProperty("index").AsInt());
        core.Replace<TilePassNextRewardIndex>(to + 1);
        if (const CoreEntity tile = FreeTile(core, to)) {
            tile.Raise<TilePassPlane>();
        }
        core.Replace<TilePassFuelCount>(FuelBalance());
    }
};

// The plane is in the air until the track's view lands it.
struct TilePassPlaneFlightSystem : ReactiveSystem<Added<TilePassPlane>> {
    void Execute(Batch) { core.Raise<TilePassStepUnderWay>(); }
};

// The tiles that `fuel` more units reach, from the simulation's own position.
void Simulate(CoreContext& core, std::int64_t fuel) {
    int added = 0;
    int next = core.Get<TilePassNotificationNextRewardIndex>().value;
    int counted = core.Get<TilePassNotificationFuelCount>().value;
    CoreEntity tile = FreeTile(core, next);
    for (std::int64_t unit = 0; tile && unit < fuel; ++unit) {
        const auto* cost = tile.Find<TilePassTransactionCost>();
        if (cost == nullptr) {
            break;
        }
        if (++counted >= cost->value) {
            counted -= static_cast<int>(cost->value);
            tile = FreeTile(core, ++next);
            ++added;
        }
    }
    core.Replace<TilePassNotificationNextRewardIndex>(next);
    core.Replace<TilePassNotificationFuelCount>(counted);
    // A prediction not yet on the badge waits for the same fuel animation as this one.
    const auto* pending = core.Find<TilePassAddNotification>();
    core.Replace<TilePassAddNotification>((pending != nullptr ? pending->value : 0) + added);
}

bool CanSimulate(CoreContext& core) {
    return core.Has<TilePassActive>() && core.Has<TilePassNotificationNextRewardIndex>() &&
           core.Has<TilePassNotificationFuelCount>();
}

struct UpdateTilePassNotificationFuelCountWhenAddTilePassSystem
    : ReactiveSystem<Added<AddTilePass>> {
    void Execute(Batch won) {
        if (CanSimulate(core)) {
            Simulate(core, won.front().Get<AddTilePass>().value);
        }
    }
};

bool IsSuperVip(FoundationEntity bought) {
    return bought.Get<OnIAPTransactionPurchaseSuccess>().value->key ==
           Pass().TilePassSuperVIPTransaction;
}

struct UpdateTilePassNotificationFuelCountWhenSuperVipSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) { return IsSuperVip(bought); }
    void Execute(Batch bought) {
        const auto* payout = bought.front().Find<Payout>();
        if (CanSimulate(core) && payout != nullptr && !payout->values.empty()) {
            Simulate(core, payout->values.front().amount);
        }
    }
};

void AddPredicted(CoreContext& core) {
    const auto* pending = core.Find<TilePassAddNotification>();
    if (pending == nullptr || pending->value <= 0) {
        return;
    }
    AddToBadge(core, pending->value * (core.Has<TilePassVIPActive>() ? 2 : 1));
    core.Replace<TilePassAddNotification>(0);
}

struct IncreaseTilePassNotificationCountWhenFuelAnimationEndSystem
    : ReactiveSystem<Added<TilePassFuelAnimationEnd>> {
    void Execute(Batch ends) {
        for (const Entity end : ends) {
            end.Destroy();
        }
        AddPredicted(core);
    }
};

struct IncreaseTilePassNotificationCountWhenInvisibleSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) { return IsSuperVip(bought) && !IsVisibleView(Pass().Main); }
    void Execute(Batch) { AddPredicted(core); }
};

struct DecreaseTilePassNotificationCountSystem : ReactiveSystem<Added<TilePassClaimed>> {
    void Execute(Entity) { AddToBadge(core, -1); }
};

template <class Stored, const SaveKey& kKey>
struct SaveTilePassValueSystem : ReactiveSystem<Added<Stored>> {
    using Batch = ReactiveSystem<Added<Stored>>::Batch;
    void Execute(Batch) { Prefs().SetInt(kKey, this->core.template Get<Stored>().value); }
};

struct SaveTilePassEndRewardsSystem : ReactiveSystem<Added<TilePassEndRewards>> {
    void Execute(Batch) { Prefs().SetInt(Keys::TilePassEndRewards, 1); }
};

// Comes back to the menu from a match; the entry button plays the fuel effect if it was won.
struct TilePassCloseGameOnMenuSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        return view.Get<UiVisibleView>().viewName == "MainMenu" &&
               core.Has<TilePassWinGameToMainMenue>();
    }
    void Execute(Batch) { Pass().CloseGame(); }
};

// The offer's payout is the economy's; this shows it.
struct ShowTilePassLastChanceSystem : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnIAPTransactionPurchaseSuccess>().value->key ==
               Pass().TilePassLastChanceTransaction;
    }
    void Execute(Entity bought) {
        Service<IGFRewardView>().ShowReward(*bought.Get<OnIAPTransactionPurchaseSuccess>().value,
                                            Pass().Config.PropertyItemKeyForLastChanceSprite);
    }
};

struct ActiveTilePassSystem : ReactiveSystem<Added<LUM_Level>> {
    void Execute(Entity level) { Pass().RequestStartTilePass(level.Get<LUM_Level>().Value); }
};

}  // namespace

void LandTilePassPlane(CoreEntity tile) { Land(Contexts::sharedInstance().core, tile); }

Feature ActiveTilePassFeature() { return Feature::Of<ActiveTilePassSystem>(); }

Feature TilePassFeature() {
    return Feature::Of<
        UpdateTilepassDeltaTimeSystem, TilePassClaimAllSystem,
        RequestLoadTilePassActiveAtStartSystem, LoadTilePassActiveSystem,
        CreateTilePassNotificationFuelCountSystem, TilePassStartSystem,
        CreateTilePassTransactionSystem, CreateTilePassNotificationCountSystem,
        TilePassInitialRewardSystem, ShowOnboardingTilePassSystem, MyTilePassInitialRewardSystem,
        CreateTilePassTimerSystem, TilePassVipTransactionSystem, TilePassSuperVipTransactionSystem,
        TilePassVipTransactionSuccessSystem, TilePassSuperVipTransactionSuccessSystem,
        TilePassInstantiateRewardsSystem, UpdateTilePassReverseTimerSystem, FinishTilePassSystem,
        TilePassRewardTransactionSystem, TilePassFreeRewardTransactionSuccessSystem,
        TilePassVIPRewardTransactionSuccessSystem, TilePassTransactionSuccessfulSystem,
        TilePassTransactionSystem, TilePassCountReadinessSystem, CheckTilePassRewardsSystem,
        CheckTilePassRewardsWhenMadeSystem, ContinueTilePassPlaneAnimationSystem,
        TilePassFuelTransactionSuccessSystem, TilePassPlaneFlightSystem,
        UpdateTilePassNotificationFuelCountWhenAddTilePassSystem,
        UpdateTilePassNotificationFuelCountWhenSuperVipSystem,
        IncreaseTilePassNotificationCountWhenFuelAnimationEndSystem,
        IncreaseTilePassNotificationCountWhenInvisibleSystem,
        DecreaseTilePassNotificationCountSystem,
        SaveTilePassValueSystem<TilePassNotificationNextRewardIndex,
                                Keys::TilePassNotificationNextRewardIndex>,
        SaveTilePassEndRewardsSystem,
        SaveTilePassValueSystem<TilePassNextRewardIndex, Keys::TilePassNextRewardIndex>,
        SaveTilePassValueSystem<TilePassNotificationFuelCount, Keys::TilePassNotificationFuelCount>,
        ShowTilePassLastChanceSystem, TilePassCloseGameOnMenuSystem>();
}

}  // namespace zidu

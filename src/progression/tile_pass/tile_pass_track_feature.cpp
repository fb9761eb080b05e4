// The plane's road along the track: its start on the screen's first showing, the rows, the fuel
// won, the steps it buys and the landings that give the tiles' rewards.
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_features.h"
#include "progression/tile_pass/tile_pass_landing.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_world.h"
#include "shell/catalog_keys.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

using namespace tile_pass;

// The view whose every showing buys the next step while one is ready.
constexpr std::string_view kTilePassView = "TilePass";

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
    if (to < 1 || to > static_cast<int>(Pass().tilePassFuelTransactions.size())) {
        return;
    }
    core.Raise<TilePassStepUnderWay>();
    // Stored in the frame that pays the fuel, which the save then never holds without the step:
    // the success comes a frame later, and a load counts a paid step as landed.
    const auto* next = core.Find<TilePassNextRewardIndex>();
    const int before = next != nullptr ? next->value : to;
    Prefs().SetInt(Keys::TilePassNextRewardIndex, to + 1);
    EconomyServices::TransactionService().PurchaseTransaction(
        Pass().tilePassFuelTransactions[to - 1], nullptr,
        [&core, before](const economy::BaseTransaction&, const std::string&) {
            Prefs().SetInt(Keys::TilePassNextRewardIndex, before);
            core.Clear<TilePassStepUnderWay>();
        });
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

struct TilePassInitialRewardSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) { return ShowsTilePass(view); }
    void Execute(Batch) {
        if (core.Has<TilePassActive>() && !Prefs().HasKey(Keys::TilePassLastGivenReward)) {
            core.Raise<TilePassOnBoardingMode>();
        }
    }
};

struct ShowOnboardingTilePassSystem : ReactiveSystem<Added<TilePassOnBoardingMode>> {
    bool Filter(Entity) { return core.Has<TilePassOnBoardingMode>(); }
    void Execute(Batch) { SendSignal(Signals::TilePassOnBoarding); }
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

// The rows are made at the first showing of each screen made. A later season on the same screen
// binds them to its own tiles at its first showing.
struct TilePassInstantiateRewardsSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        const TilePassReferences* references = TilePassReferences::Instance(engine);
        if (!ShowsTilePass(view) || references->tilePassRewardParent() == nullptr ||
            !core.Has<TilePassActive>()) {
            return false;
        }
        return references->tilePassRewardParent()->childItems().isEmpty() ||
               (!core.Has<TilePassRewardsInstantiated>() && !making.IsActive());
    }
    void Execute(Batch) {
        if (!making.IsActive()) {
            making = engine.detached.Run(Pass().InstantiateTilePassRewards());
        }
    }

    Tween making;
};

struct TilePassTransactionSuccessfulSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnVirtualTransactionPurchaseSuccess>().value->key ==
               Pass().tilePassTransaction;
    }
    void Execute(Batch) { core.Replace<TilePassFuelCount>(FuelBalance()); }
};

struct TilePassTransactionSystem : ReactiveSystem<Added<AddTilePass>> {
    void Execute(Entity won) {
        for (int unit = 0; unit < won.Get<AddTilePass>().value; ++unit) {
            EconomyServices::TransactionService().PurchaseTransaction(Pass().tilePassTransaction);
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
        return bought.Get<Tags>().Has(CatalogKeys::Tag::TilePass, CatalogKeys::Tag::Fuel);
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

}  // namespace

void LandTilePassPlane(CoreEntity tile) { Land(Contexts::SharedInstance().core, tile); }

Feature TilePassFirstShowingFeature() {
    return Feature::Of<TilePassInitialRewardSystem, ShowOnboardingTilePassSystem,
                       MyTilePassInitialRewardSystem>();
}

Feature TilePassRowsFeature() { return Feature::Of<TilePassInstantiateRewardsSystem>(); }

Feature TilePassStepsFeature() {
    return Feature::Of<TilePassTransactionSuccessfulSystem, TilePassTransactionSystem,
                       TilePassCountReadinessSystem, CheckTilePassRewardsSystem,
                       CheckTilePassRewardsWhenMadeSystem, ContinueTilePassPlaneAnimationSystem,
                       TilePassFuelTransactionSuccessSystem, TilePassPlaneFlightSystem>();
}

}  // namespace zidu

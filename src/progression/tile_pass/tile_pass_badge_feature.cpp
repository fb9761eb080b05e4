// The badge on the menu's entry: the tiles that won fuel will reach, predicted from the badge's
// own position on the track and shown once the fuel has flown into the entry.
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_features.h"
#include "progression/tile_pass/tile_pass_world.h"
#include "shell/components/transactions.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

using namespace tile_pass;

// The tiles that `fuel` more units reach, from the simulation's own position.
void Simulate(CoreContext& core, std::int64_t fuel) {
    // Fuel is spent one unit at a time. With 4 units counted, tile costs of 10 and 20 and a third
    // tile of 50, 30 units finish the first tile after 6 and the second after 20 more, so added is
    // 2 and 4 units stay counted.
    int added = 0;
    // These reads need the components that CanSimulate checks, so callers ask it first.
    int next = core.Get<TilePassNotificationNextRewardIndex>().value;
    int counted = core.Get<TilePassNotificationFuelCount>().value;
    CoreEntity tile = FreeTile(core, next);
    // Where FreeTile finds no further tile the loop ends, and the remaining fuel is dropped.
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
    // Written back so that the next prediction goes on from here, without looking at the player's
    // real position.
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
           Pass().tilePassSuperVipTransaction;
}

struct UpdateTilePassNotificationFuelCountWhenSuperVipSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) { return IsSuperVip(bought); }
    void Execute(Batch bought) {
        const auto* payout = bought.front().Find<Payout>();
        // The amount of the first payout entry is taken as the fuel.
        if (CanSimulate(core) && payout != nullptr && !payout->values.empty()) {
            Simulate(core, payout->values.front().amount);
        }
    }
};

void AddPredicted(CoreContext& core) {
    const auto* pending = core.Find<TilePassAddNotification>();
    // Returning here leaves the badge untouched when a trigger comes with nothing pending.
    if (pending == nullptr || pending->value <= 0) {
        return;
    }
    // With TilePassVIPActive each tile counts twice, so 3 pending tiles add 6.
    AddToBadge(core, pending->value * (core.Has<TilePassVIPActive>() ? 2 : 1));
    // Reset, so that the next trigger does not add the same tiles again.
    core.Replace<TilePassAddNotification>(0);
}

struct IncreaseTilePassNotificationCountWhenFuelAnimationEndSystem
    : ReactiveSystem<Added<TilePassFuelAnimationEnd>> {
    void Execute(Batch ends) {
        for (const Entity end : ends) {
            end.Destroy();
        }
        // Once for the whole batch, as the pending count already sums up the predictions since the
        // last time.
        AddPredicted(core);
    }
};

struct IncreaseTilePassNotificationCountWhenInvisibleSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    // While the main view is visible, the count waits for the end of the fuel animation instead.
    bool Filter(Entity bought) { return IsSuperVip(bought) && !IsVisibleView(Pass().main); }
    void Execute(Batch) { AddPredicted(core); }
};

struct DecreaseTilePassNotificationCountSystem : ReactiveSystem<Added<TilePassClaimed>> {
    void Execute(Entity) { AddToBadge(core, -1); }
};

}  // namespace

Feature TilePassBadgeFeature() {
    // Two of these systems react to the same super VIP purchase, so the one that predicts is
    // listed before the one that adds the result.
    return Feature::Of<UpdateTilePassNotificationFuelCountWhenAddTilePassSystem,
                       UpdateTilePassNotificationFuelCountWhenSuperVipSystem,
                       IncreaseTilePassNotificationCountWhenFuelAnimationEndSystem,
                       IncreaseTilePassNotificationCountWhenInvisibleSystem,
                       DecreaseTilePassNotificationCountSystem>();
}

}  // namespace zidu

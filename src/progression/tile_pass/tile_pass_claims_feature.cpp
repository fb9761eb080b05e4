// Claiming the tiles' rewards, and the paid passes that open the VIP lane, with the last chance
// offered after a season.
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_features.h"
#include "progression/tile_pass/tile_pass_world.h"
#include "shell/catalog_keys.h"
#include "shell/components/transactions.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"

namespace zidu {
namespace {

using namespace tile_pass;

// Turns one claim-all into a separate claim request for each waiting reward. It pays nothing
// itself: TilePassRewardTransactionSystem handles the requests as if each tile had been clicked.
struct TilePassClaimAllSystem : ReactiveSystem<Added<TilePassClickClaimAll>> {
    void Execute(Batch requests) {
        // However many requests arrive in one batch, they are all removed and the tiles are walked
        // once, so a double click asks for each reward once.
        for (const Entity request : requests) {
            request.Destroy();
        }
        for (const CoreEntity tile : core.With<TilePassGiveReward>()) {
            // A tile can carry TilePassGiveReward beside either of these marks, so the reward flag
            // alone does not mean that it is still waiting.
            if (tile.Has<TilePassClaimed>() || tile.Has<TilePassClaiming>()) {
                continue;
            }
            if (const auto* free = tile.Find<TilePassTransactionFreeIndex>()) {
                core.Create<TilePassClickClaimIndex>(free->value);
            } else if (const auto* paid = tile.Find<TilePassTransactionVIPIndex>()) {
                // Both tiles of a row have the same index, so TilePassRewardVIP on the request is
                // what tells the paid one from the free one.
                core.Create<TilePassClickClaimIndex>(paid->value).Raise<TilePassRewardVIP>();
            }
        }
    }
};

struct TilePassVipTransactionSystem : ReactiveSystem<Added<TilePassBuyVIP>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        // One purchase for the whole batch. The lane is not opened here but when the success event
        // reaches TilePassVipTransactionSuccessSystem.
        EconomyServices::TransactionService().PurchaseTransaction(Pass().tilePassVipTransaction);
    }
};

struct TilePassSuperVipTransactionSystem : ReactiveSystem<Added<TilePassBuySuperVIP>> {
    void Execute(Batch requests) {
        for (const Entity request : requests) {
            request.Destroy();
        }
        if (!core.Has<TilePassSuperVIPActive>()) {
            EconomyServices::TransactionService().PurchaseTransaction(
                Pass().tilePassSuperVipTransaction);
        }
    }
};

// Shared by both paid passes: kProduct names the service member that holds the transaction's key,
// and the filter lets through only successes of that transaction.
template <const std::string TilePassService::*kProduct>
struct OnPassBought : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnIAPTransactionPurchaseSuccess>().value->key == Pass().*kProduct;
    }

    // The paid rewards of the tiles already reached; a pass held before gave them already.
    void OpenPaidLane() {
        // Read before the flag is raised below, or it would always be true. Buying super VIP while
        // VIP is held therefore adds nothing to the badge a second time.
        const bool held = core.Has<TilePassVIPActive>();
        Prefs().SetInt(Keys::TilePassVIPActive, 1);
        // The store is written before this check, so a purchase that succeeds while no season is
        // active is still recorded, though no lane is opened.
        if (!core.Has<TilePassActive>()) {
            return;
        }
        core.Raise<TilePassVIPActive>();
        if (held) {
            return;
        }
        // The tiles below `next` are the reached ones: with next 3 the badge is passed 3, and paid
        // tiles 0, 1 and 2 get their rewards unless already claimed.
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
    : OnPassBought<&TilePassService::tilePassVipTransaction> {
    void Execute(Batch) { OpenPaidLane(); }
};

struct TilePassSuperVipTransactionSuccessSystem
    : OnPassBought<&TilePassService::tilePassSuperVipTransaction> {
    void Execute(Batch) {
        // Super VIP brings the VIP lane with it, so this also serves a player who never bought
        // VIP. The super flag and the fuel count follow, the count read afresh from FuelBalance().
        OpenPaidLane();
        Prefs().SetInt(Keys::TilePassSuperVIPActive, 1);
        if (core.Has<TilePassActive>()) {
            core.Raise<TilePassSuperVIPActive>();
            core.Replace<TilePassFuelCount>(FuelBalance());
        }
    }
};

// Takes a tile from TilePassGiveReward to TilePassClaiming and starts its purchase.
// OnRewardClaimed completes the move to TilePassClaimed on success; the callback below takes it
// back on failure.
struct TilePassRewardTransactionSystem : ReactiveSystem<Added<TilePassClickClaimIndex>> {
    void Execute(Entity request) {
        // Index and lane are copied out first, because the request is destroyed before either is
        // used.
        const int index = request.Get<TilePassClickClaimIndex>().value;
        const bool paid = request.Has<TilePassRewardVIP>();
        request.Destroy();
        const CoreEntity tile = paid ? VipTile(core, index) : FreeTile(core, index);
        // Only a reached reward is paid, and once.
        if (!tile || !tile.Has<TilePassGiveReward>() || tile.Has<TilePassClaimed>() ||
            tile.Has<TilePassClaiming>()) {
            return;
        }
        // Raised ahead of the purchase, so a second request for the same tile stops at the check
        // above, and a failure reported from within the call finds the mark there to clear.
        tile.Raise<TilePassClaiming>();
        const auto& list =
            paid ? Pass().tilePassVipRewardTransactions : Pass().tilePassFreeRewardTransactions;
        // Marked in the frame that pays, so that the save never holds the payout without the
        // mark: its success is heard a frame later, and a kill in between would pay it again.
        const SaveKey claimed(list[index]);
        Prefs().SetInt(claimed, 1);
        EconomyServices::TransactionService().PurchaseTransaction(
            list[index], nullptr,
            [tile, claimed](const economy::BaseTransaction&, const std::string&) {
                // Undoes both marks. TilePassGiveReward was never removed, so the tile can be
                // claimed again. The save key is captured by value and does not depend on this
                // call's locals.
                Prefs().SetInt(claimed, 0);
                tile.Clear<TilePassClaiming>();
            });
    }
};

// The success side of a claim, once per lane. The lane is given as the address of its tag, so
// kPaid is settled at compile time by comparing addresses rather than text.
template <const char* const* kLane>
struct OnRewardClaimed : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    static constexpr bool kPaid = kLane == &CatalogKeys::Tag::Vip;
    bool Filter(Entity bought) {
        return bought.Get<Tags>().Has(CatalogKeys::Tag::TilePass, *kLane);
    }
    void Execute(Entity bought) {
        const economy::VirtualTransaction* reward =
            bought.Get<OnVirtualTransactionPurchaseSuccess>().value;
        const auto& list =
            kPaid ? Pass().tilePassVipRewardTransactions : Pass().tilePassFreeRewardTransactions;
        // A reward's position in its lane's list is its tile index, the same rule by which the
        // claim picked list[index]. A tagged transaction that is not in the list is ignored.
        const auto found = std::ranges::find(list, reward->key);
        if (found == list.end()) {
            return;
        }
        const int index = static_cast<int>(found - list.begin());
        // The request marked it already; this keeps it so for a purchase made otherwise.
        Prefs().SetInt(SaveKey(reward->key), 1);
        // The store mark above is kept even when no tile with this index exists; only the tile's
        // own state and its floating reward need one.
        if (const CoreEntity tile = kPaid ? VipTile(core, index) : FreeTile(core, index)) {
            tile.Clear<TilePassClaiming>();
            tile.Raise<TilePassClaimed>();
            tile.Replace<ShowTilePassFloatingReward>(reward);
        }
    }
};
using TilePassFreeRewardTransactionSuccessSystem = OnRewardClaimed<&CatalogKeys::Tag::Free>;
using TilePassVIPRewardTransactionSuccessSystem = OnRewardClaimed<&CatalogKeys::Tag::Vip>;

// The offer's payout is the economy's; this shows it.
struct ShowTilePassLastChanceSystem : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    bool Filter(Entity bought) {
        return bought.Get<OnIAPTransactionPurchaseSuccess>().value->key ==
               Pass().tilePassLastChanceTransaction;
    }
    void Execute(Entity bought) {
        // The property key is the same one by which TilePassLastChanceView finds its icons.
        Service<IRewardView>().ShowReward(*bought.Get<OnIAPTransactionPurchaseSuccess>().value,
                                          Pass().config.propertyItemKeyForLastChanceSprite);
    }
};

}  // namespace

Feature TilePassClaimAllFeature() { return Feature::Of<TilePassClaimAllSystem>(); }

Feature TilePassPassesFeature() {
    // VIP's success system runs before super VIP's, so if both successes are heard in one frame,
    // the second finds the lane held and does not add to the badge again.
    return Feature::Of<TilePassVipTransactionSystem, TilePassSuperVipTransactionSystem,
                       TilePassVipTransactionSuccessSystem,
                       TilePassSuperVipTransactionSuccessSystem>();
}

Feature TilePassClaimFeature() {
    return Feature::Of<TilePassRewardTransactionSystem, TilePassFreeRewardTransactionSuccessSystem,
                       TilePassVIPRewardTransactionSuccessSystem>();
}

Feature TilePassLastChanceFeature() { return Feature::Of<ShowTilePassLastChanceSystem>(); }

}  // namespace zidu

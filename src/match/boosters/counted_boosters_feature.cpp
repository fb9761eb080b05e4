/*
 * Handles boosters that are owned by number, from offer to use. Tagged catalog offers are
 * published for the views that sell them. Once a match is found, the selected boosters are paid
 * for through their use transactions, at most once per room membership. A successful use then
 * lowers the count, which the booster views watch.
 */
#include "economy/catalog/catalog_items.h"
#include "match/boosters/boosters.h"
#include "match/flow/match_state.h"
#include "platform/rooms/room_client.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "shell/components/transactions.h"
#include "shell/saturate.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;

// On the holder of JoinedRoom: this client has spent its boosters on that room.
struct BoostersSpent : GameComponent<> {};

struct InitialBeforeGameBoostersSystem : ReactiveSystem<Added<VirtualTransaction>> {
    // Both tags are required; the kind is sorted out later, in Publish.
    bool Filter(Entity offer) { return offer.Get<Tags>().Has(Tag::Booster, Tag::BeforeGame); }

    void Execute(Entity offer) {
        Publish<XpBooster>(*offer.Get<VirtualTransaction>().values);
        Publish<TrophyBooster>(*offer.Get<VirtualTransaction>().values);
    }

    template <class Kind>
    void Publish(const economy::VirtualTransaction& offer) {
        if (!offer.HasTag(Kind::kTag)) {
            return;
        }
        if (offer.HasTag(Tag::PerAd)) {
            // The address is stored, not a copy, so the catalog's offer must outlive this
            // component. A later offer of the same kind and payment replaces the earlier one.
            core.Replace<typename Kind::AdOffer>(&offer);
        } else {
            core.Replace<typename Kind::PaidOffer>(&offer);
        }
    }
};

// The selection outlives its match, and the game too, so that a rejoined match stays boosted. It
// is each new match that must pay for it, or lose it.
template <class Trigger>
struct UseBoostersSystem : ReactiveSystem<Added<Trigger>> {
    void Execute(GameEntity) {
        const GameEntity membership = this->game.template Holder<JoinedRoom>();
        // A match on hold is left unmarked, so a later trigger can still spend for it.
        if (!membership || membership.Has<BoostersSpent>() || IsMatchOnHold()) {
            return;
        }
        // Marked before paying, so that if both triggers reach this client, for instance after a
        // change of master, the second one finds the mark and charges nothing.
        membership.Raise<BoostersSpent>();
        Use<XpBooster>(this->core);
        Use<TrophyBooster>(this->core);
    }

    template <class Kind>
    static void Use(CoreContext& core) {
        using Selected = typename Kind::Selected;
        const bool offline = core.Has<OfflineGame>();
        // Online the flag set when the booster screen opened decides, even if the time has run out
        // since. Offline the clock is asked now.
        const bool covered =
            offline ? IsTimedBoosterRunning<Kind>(core) : core.Has<typename Kind::Timed>();
        if (!core.Has<Selected>() || covered) {
            return;
        }
        ITransactionService& transactions = EconomyServices::TransactionService();
        // Uncovered selections survive only by an online purchase. Offline, or when the cost
        // cannot be met, the selection is dropped and the match goes unboosted.
        if (!offline && transactions.IsVirtualTransactionCostAvailable(Kind::kUse)) {
            transactions.PurchaseTransaction(Kind::kUse);
        } else {
            core.Clear<Selected>();
        }
    }
};

struct UseBoostersTransactionForMasterClientSystem : UseBoostersSystem<MatchFound> {
    bool Filter(Entity) {
        // Offline no particular view is needed; online the match screen must be showing.
        return RoomClient::instance().IsMasterClient() &&
               (core.Has<OfflineGame>() || IsVisibleView("MatchFound"));
    }
};

struct UseBoostersTransactionForClientSystem : UseBoostersSystem<JoinedRoom> {
    // The complement of the master's filter: this one reacts to the join itself, not to
    // MatchFound.
    bool Filter(Entity) {
        return !RoomClient::instance().IsMasterClient() && IsVisibleView("MatchFound");
    }
};

struct UseBoosterTransactionSuccessSystem
    : ReactiveSystem<Added<OnVirtualTransactionPurchaseSuccess>> {
    void Execute(Entity success) {
        Count<XpBooster>(success);
        Count<TrophyBooster>(success);
    }

    template <class Kind>
    static void Count(Entity success) {
        // Other purchases succeed here too, so the key must match the kind's use transaction.
        if (success.Get<OnVirtualTransactionPurchaseSuccess>().value->key == Kind::kUse) {
            const std::int64_t spent = success.Get<Cost>().values.at(0).amount;
            // The cost is 64-bit, so the subtraction is too, before it is narrowed to int. With 5
            // owned and 1 spent, 4 are left.
            const int left = SaturateToInt(BoosterCount(Kind::kCountedItem) - spent);
            const CoreEntity item = CatalogEntity(Kind::kCountedItem);
            item.Replace<ItemQuantity>(left);
        }
    }
};

}  // namespace

int BoosterCount(std::string_view key) {
    const auto* count = CatalogEntity(key).Find<ItemQuantity>();
    // An item without a quantity counts as none owned.
    return count != nullptr ? count->value : 0;
}

Feature BeforeGameBoostersFeature() { return Feature::Of<InitialBeforeGameBoostersSystem>(); }

Feature UseBoostersFeature() {
    return Feature::Of<UseBoostersTransactionForMasterClientSystem,
                       UseBoostersTransactionForClientSystem>();
}

Feature BoosterUseCountFeature() { return Feature::Of<UseBoosterTransactionSuccessSystem>(); }

}  // namespace zidu

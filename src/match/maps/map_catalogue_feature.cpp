/*
 * Builds one core entity for each catalog parameter tagged as an online or offline map, as the
 * parameter is added. Static properties fill in the map's own facts and the keys of its
 * transactions. The price and the reward are then looked up through those keys, so the keys must
 * be on the entity before the amounts are set.
 */
#include "match/maps/maps.h"
#include "shell/catalog_keys.h"
#include "shell/components/foundation.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

// The catalog's own check has made sure of the properties and the transactions they name.
struct CreateCoreOnlineMapsEntitiesSystem : ReactiveSystem<Added<GameParameter>> {
    bool Filter(Entity parameter) {
        const Tags& tags = parameter.Get<Tags>();
        return tags.Has(CatalogKeys::Tag::OnlineMap) || tags.Has(CatalogKeys::Tag::OfflineMap);
    }

    void Execute(Entity entity) {
        namespace Names = CatalogKeys::StaticProperties;
        const economy::GameParameter& parameter = *entity.Get<GameParameter>().value;
        const auto property = [&](const char* name) { return parameter.GetStaticProperty(name); };

        const CoreEntity map = core.Create<Map>(property(Names::MapId).AsInt());
        map.Add<MapTilePassReward>(property(Names::TilePassReward).AsInt());
        map.Add<PlayerAmount>(property(Names::Player_Amount).AsInt());
        // The online tag decides alone: a parameter that carries both tags becomes an online map.
        map.Add<MapModeType>(parameter.HasTag(CatalogKeys::Tag::OnlineMap)
                                 ? MapGameModeType::Online
                                 : MapGameModeType::Offline);
        map.Add<MapTransactionKeys>(property(Names::Map_Entry_Transaction_Key).AsString(),
                                    property(Names::Map_Reward_Transaction_Key).AsString(),
                                    property(Names::Map_Lose_Transaction_Key).AsString());
        // This test and the next are independent, so a map may carry a round count, a minimum
        // score, both or neither.
        if (property(Names::IsMapOnRound).AsBool()) {
            map.Add<MapRounds>(property(Names::MapRounds).AsInt());
        }
        if (property(Names::IsMapOnScore).AsBool()) {
            map.Add<MapScore>(property(Names::MapMinScore).AsInt());
        }
        SetAmounts(map);
    }

    // Of several exchanges, the last counts.
    static void SetAmounts(CoreEntity map) {
        const MapTransactionKeys& keys = map.Get<MapTransactionKeys>();
        auto& transactions = EconomyServices::TransactionService();
        const EconomyVirtualTransaction reward{.transactionKey = keys.rewardKey};
        for (const auto& payout : transactions.GetTransactionPayouts(reward)) {
            // Payouts in other currencies are passed over, and a map without a coin payout gets no
            // reward component here. Replace overwrites and does not add up: coin payouts of 100
            // and then 250 leave a reward of 250.
            if (payout.tradableDefinition->key == CatalogKeys::Currencies::coin) {
                map.Replace<MapReward>(static_cast<int>(payout.amount));
            }
        }
        const EconomyVirtualTransaction entry{.transactionKey = keys.entryKey};
        for (const auto& cost : transactions.GetTransactionCosts(entry)) {
            // The currency of a cost is not looked at, so the last cost listed becomes the price
            // whatever it is paid in.
            map.Replace<MapPrice>(static_cast<int>(cost.amount));
        }
    }
};

}  // namespace

Feature MapCatalogueFeature() { return Feature::Of<CreateCoreOnlineMapsEntitiesSystem>(); }

}  // namespace zidu

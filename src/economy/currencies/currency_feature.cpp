/*
 * Carries the wallet into the foundation world: one entity per catalog currency, whose balance is
 * replaced whenever a change is reported. Wallet signals do not touch the entities directly; they
 * become EconomyCurrencyBalanceChanged, which the last system and other listeners react to.
 */
#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"
#include "shell/components/currencies.h"

namespace zidu {
namespace {

// The previous balance is kept from the signal, but the current one is read when the report runs.
// If 10 becomes 15 and then 12 before that, the reports say 10 to 12 and 15 to 12. The currency is
// captured by reference and must outlive the wait.
void BalanceChanged(const economy::Currency& currency, std::int64_t previous) {
    ReportChangeNextFrame([&currency, previous](FoundationContext& world) {
        world.Create<EconomyCurrencyBalanceChanged>(&currency, previous,
                                                    EconomyLibrary().wallet.Get(currency));
    });
}

struct SubscribeEconomyCurrencyEventSystems : LoaderSystem {
    void Execute(Batch) {
        EconomyLibrary().wallet.balanceChanged.Subscribe(engine.detached, BalanceChanged);
    }
};

struct LoadEconomyCurrenciesSystems : LoaderSystem {
    void Execute(Batch) {
        const economy::Economy& library = EconomyLibrary();
        for (const auto* currency : library.catalog.GetItems<economy::Currency>()) {
            foundation.Create<EconomyCurrency>(currency, currency->key)
                .Add<EconomyBalance>(static_cast<double>(library.wallet.Get(*currency)))
                .Add<CurrencyKey>(currency->key);
        }
    }
};

struct UpdateEconomyCurrencyBalanceSystem : ReactiveSystem<Added<EconomyCurrencyBalanceChanged>> {
    void Execute(Entity entity) {
        const auto& change = entity.Get<EconomyCurrencyBalanceChanged>();
        foundation.EntityWith<&EconomyCurrency::name>(change.currency->key)
            .Replace<EconomyBalance>(static_cast<double>(change.currentBalance));
    }
};

}  // namespace

Feature EconomyCurrencyFeature() {
    return Feature::Of<SubscribeEconomyCurrencyEventSystems, LoadEconomyCurrenciesSystems,
                       UpdateEconomyCurrencyBalanceSystem>();
}

}  // namespace zidu

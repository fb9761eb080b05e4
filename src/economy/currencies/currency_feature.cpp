#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"
#include "shell/components/currencies.h"

namespace zidu {
namespace {

void BalanceChanged(const economy::Currency& currency, std::int64_t previous) {
    ReportChangeNextFrame([&currency, previous](FoundationContext& world) {
        world.Create<GFCurrencyBalanceChanged>(&currency, previous,
                                               EconomyLibrary().wallet.Get(currency));
    });
}

struct SubscribeGFCurrencyEventSystems : LoaderSystem {
    void Execute(Batch) {
        EconomyLibrary().wallet.balanceChanged.Subscribe(engine.detached, BalanceChanged);
    }
};

struct LoadGFCurrenciesSystems : LoaderSystem {
    void Execute(Batch) {
        const economy::Economy& library = EconomyLibrary();
        for (const auto* currency : library.catalog.GetItems<economy::Currency>()) {
            foundation.Create<GFCurrency>(currency, currency->key)
                .Add<GFBalance>(static_cast<double>(library.wallet.Get(*currency)))
                .Add<CurrencyKey>(currency->key);
        }
    }
};

struct UpdateGFCurrencyBalanceSystem : ReactiveSystem<Added<GFCurrencyBalanceChanged>> {
    void Execute(Entity entity) {
        const auto& change = entity.Get<GFCurrencyBalanceChanged>();
        foundation.EntityWith<&GFCurrency::name>(change.currency->key)
            .Replace<GFBalance>(static_cast<double>(change.currentBalance));
    }
};

}  // namespace

Feature GFCurrencyFeature() {
    return Feature::Of<SubscribeGFCurrencyEventSystems, LoadGFCurrenciesSystems,
                       UpdateGFCurrencyBalanceSystem>();
}

}  // namespace zidu

#include "economy/foundation/zidu_economy_init.h"
#include "monetisation/monetisation_features.h"
#include "monetisation/store/purchase_manager.h"
#include "shell/components/foundation.h"
#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/components/transactions.h"
#include "shell/services/analytics_service.h"
#include "shell/services/economy_services.h"
#include "shell/systems.h"

namespace zidu {
namespace {

// Rial prices count in units of 500,000 in Iran, whatever the exchange rate.
constexpr float kRialsPerAmountUnit = 500'000;

struct InitializeStorePurchasingSystem : ReactiveSystem<Added<EconomyInitialized>> {
    void Execute(Batch) {
        auto* manager = PurchaseManager::TryInstance();
        if (manager == nullptr) {
            return;
        }
        manager->purchases().Initialize([] { Log::Info("The store is ready"); });
    }
};

// A purchase that the store delivered with no purchase waiting (one recovered at start) is bought
// as its transaction once the purchase count is loaded, so that it is paid and counted once.
struct RecoverStorePurchasesSystem : System {
    void Execute() {
        auto* manager = PurchaseManager::TryInstance();
        if (manager == nullptr || !core.Has<PurchaseCount>()) {
            return;
        }
        StorePurchases& purchases = manager->purchases();
        const auto productId = purchases.NextRecovered();
        if (!purchases.IsInitialized() || purchases.PurchaseWaiting() || !productId) {
            return;
        }
        auto& transactions = EconomyServices::TransactionService();
        if (transactions.GetTransaction<economy::IAPTransaction>(*productId) == nullptr) {
            Log::Error("The store delivered {}, which no store purchase sells", *productId);
            purchases.DropRecovered(*productId);
            return;
        }
        transactions.PurchaseTransaction(*productId);
    }
};

struct CreateBuySuccessfulScript : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    void Execute(Entity outcome) {
        core.Create<BuySuccessful>(outcome.Get<OnIAPTransactionPurchaseSuccess>().value->key);
    }
};

// The transaction id that goes to analytics is the order id: the purchase token is a credential,
// and the analytics file lies in the player's folder in the clear.
struct SendEconomyInAppPurchaseAnalyticsEventSystem
    : ReactiveSystem<Added<OnIAPTransactionPurchaseSuccess>> {
    void Execute(Entity outcome) {
        auto* manager = PurchaseManager::TryInstance();
        auto* analytics = ZiduApp::Services().Get<IAnalyticService>();
        if (manager == nullptr || analytics == nullptr) {
            return;
        }
        const std::string& productId = outcome.Get<OnIAPTransactionPurchaseSuccess>().value->key;
        const ProductDesc* row = FindPrice(manager->CachedPrices(), productId);
        analytics->SendPurchaseEvent(productId, "", row != nullptr ? row->price : 1000, 0,
                                     manager->purchases().TakeOrderId(productId).value_or(""),
                                     "IRR");
    }
};

struct InAppPurchaseSuccessSystem : ReactiveSystem<Added<BuySuccessful>> {
    void Execute(Batch purchases) {
        // One for each purchase, also of several in one frame.
        core.Replace<PurchaseCount>(core.Get<PurchaseCount>().value +
                                    static_cast<int>(purchases.size()));
        const auto* prices = ZiduApp::Services().Get<IZiduPurchaseManager>();
        const auto* country = core.Find<Country>();
        for (const Entity purchase : purchases) {
            const std::string& productId = purchase.Get<BuySuccessful>().value;
            const ProductDesc* row =
                prices == nullptr ? nullptr : FindPrice(prices->CachedPrices(), productId);
            if (row != nullptr) {
                const float amount = country != nullptr && country->value == "Iran"
                                         ? static_cast<float>(row->price) / kRialsPerAmountUnit
                                         : row->usdprice;
                core.Replace<TotalPurchaseAmount>(core.Get<TotalPurchaseAmount>().value + amount);
            }
            // A store purchase has paid out already; running its key again would buy it again.
            auto& transactions = EconomyServices::TransactionService();
            if (transactions.GetTransaction<economy::VirtualTransaction>(productId) != nullptr) {
                transactions.PurchaseTransaction(productId);
            }
        }
    }
};

}  // namespace

Feature StorePurchaseFeature() {
    return Feature::Of<InitializeStorePurchasingSystem, RecoverStorePurchasesSystem,
                       CreateBuySuccessfulScript, SendEconomyInAppPurchaseAnalyticsEventSystem,
                       InAppPurchaseSuccessSystem>();
}

}  // namespace zidu

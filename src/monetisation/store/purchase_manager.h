#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "monetisation/store/price_table.h"
#include "monetisation/store/store_purchases.h"
#include "platform/engine/singleton.h"
#include "shell/services/exchange_rate_service.h"
#include "shell/services/purchase_manager.h"
#include "shell/zidu_app.h"

namespace zidu {

struct PurchaseBuilderFactory {
    // Whether the store sells in rials; the country is fixed to Iran in this build.
    static bool IsIranMarket();
};

// The store: its price table, the exchange rate, and the store's purchases, which the economy
// finds as its store. It asks the player to confirm each purchase on the purchase sheet.
class PurchaseManager final : public Registered<IExchangeRateService>,
                              public Registered<IZiduPurchaseManager>,
                              public Singleton<PurchaseManager> {
public:
    // `publicKey` is the store's key for receipts. `backend` outlives this.
    PurchaseManager(IStoreBackend& backend, std::string publicKey);
    ~PurchaseManager() override;

    std::int32_t GetUSDToIRRExchangeRate() const override { return usdToIRRExchangeRate; }
    // A rate that is not positive is left out: prices are divided by it.
    void UpdateUSDToIRRExchangeRate(std::int32_t rate) override;
    const PriceTable& CachedPrices() const override { return prices_; }
    float GetUSDPrice(std::string_view productId) const override;
    float GetRialPriceOfUSD(float price) const override {
        return static_cast<float>(usdToIRRExchangeRate) * price;
    }
    const ProductDesc* GetProduct(std::string_view productId) const {
        return FindPrice(prices_, productId);
    }

    StorePurchases& purchases() { return purchases_; }

    // The purchase that waits for the player's word on the sheet, if any.
    struct Question {
        std::string productId;
        std::function<void(bool)> answer;
    };
    const std::optional<Question>& question() const { return question_; }
    // Answers the open question once.
    void Answer(bool confirmed);
    Event<> questionChanged;

    bool isDebug = false;
    std::int32_t usdToIRRExchangeRate = 800'000;

private:
    const PriceTable prices_;
    SavedUnpaidPurchases unpaid_;
    StorePurchases purchases_;
    std::optional<Question> question_;
};

}  // namespace zidu

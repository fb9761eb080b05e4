#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "monetisation/store/sandbox_billing.h"
#include "monetisation/store/sandbox_in_app_store.h"
#include "monetisation/store/store_purchasing_adapter.h"
#include "platform/engine/singleton.h"
#include "shell/services/exchange_rate_service.h"
#include "shell/services/purchase_manager.h"
#include "shell/zidu_app.h"

namespace zidu {

class GameBackend;

struct PurchaseBuilderFactory {
    // Whether the store sells in rials; the country is fixed to Iran in this build.
    static bool IsIranMarket();
};

// The store: its price table, the exchange rate, the store module on the sandbox billing, and the
// economy's adapter to it. It asks the player to confirm each purchase on the purchase sheet.
class PurchaseManager final : public Registered<IExchangeRateService>,
                              public Registered<IZiduPurchaseManager>,
                              public Singleton<PurchaseManager> {
public:
    // `publicKey` is the store's key for receipts, which only the store module is given.
    PurchaseManager(GameBackend& backend, std::string publicKey);
    ~PurchaseManager() override;

    std::int32_t GetUSDToIRRExchangeRate() const override { return usdToIRRExchangeRate; }
    // A rate that is not positive is left out: prices are divided by it.
    void UpdateUSDToIRRExchangeRate(std::int32_t rate) override;
    const PriceTable& LoadChacheProduct() const override { return prices_; }
    float GetUSDPrice(std::string_view productId) const override;
    float GetUSDRoduzarStylePrice(float price) const override {
        return static_cast<float>(usdToIRRExchangeRate) * price;
    }
    const productDesc* GetProduct(std::string_view productId) const {
        return FindPrice(prices_, productId);
    }

    // The economy's adapter, given to the economy library and initialised once.
    StorePurchasingAdapter& adapter() { return adapter_; }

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
    SandboxBilling billing_;
    SandboxInAppStore store_;
    StorePurchasingAdapter adapter_;
    std::optional<Question> question_;
};

}  // namespace zidu

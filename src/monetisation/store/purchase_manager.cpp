/*
 * Ties the price table, the exchange rate and the confirmation question together, and registers
 * the purchases as the economy's store for as long as the manager lives.
 */
#include "monetisation/store/purchase_manager.h"

#include "shell/country_utility.h"

namespace zidu {

bool PurchaseBuilderFactory::IsIranMarket() {
    return CountryUtility::GetCurrentCountry() == "Iran";
}

PurchaseManager::PurchaseManager(IStoreBackend& backend, std::string publicKey)
    : prices_(LoadProductPrices()),
      purchases_(backend, std::move(publicKey), unpaid_,
                 [this](const std::string& productId, std::function<void(bool)> answer) {
                     question_ = Question{productId, std::move(answer)};
                     questionChanged.Raise();
                 }) {
    ZiduApp::Services().Register<economy::DeviceStore>(purchases_);
}

// Unregistering runs before the members are destroyed, so the service is gone before purchases_
// is.
PurchaseManager::~PurchaseManager() { ZiduApp::Services().Unregister<economy::DeviceStore>(); }

void PurchaseManager::UpdateUSDToIRRExchangeRate(std::int32_t rate) {
    if (rate > 0) {
        usdToIRRExchangeRate = rate;
    }
}

float PurchaseManager::GetUSDPrice(std::string_view productId) const {
    const ProductDesc* row = FindPrice(prices_, productId);
    // A rial price of 1,600,000 at a rate of 800,000 gives 2.
    return row == nullptr ? 0 : static_cast<float>(row->price) / usdToIRRExchangeRate;
}

void PurchaseManager::Answer(bool confirmed) {
    if (!question_) {
        return;
    }
    // The question is moved out and cleared before the call, so an answer that opens a new
    // question does not have it wiped.
    const auto answer = std::move(question_->answer);
    question_.reset();
    questionChanged.Raise();
    answer(confirmed);
}

}  // namespace zidu

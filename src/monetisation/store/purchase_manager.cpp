#include "monetisation/store/purchase_manager.h"

#include "backend/game_backend.h"
#include "shell/country_utility.h"

namespace zidu {

namespace {

BackendClient& ClientOf(GameBackend& backend) {
    backend.Init();
    return *backend.Client;
}

}  // namespace

bool PurchaseBuilderFactory::IsIranMarket() {
    return CountryUtility::GetCurrentCountry() == "Iran";
}

PurchaseManager::PurchaseManager(GameBackend& backend, std::string publicKey)
    : prices_(LoadProducPricePackages()),
      billing_(ClientOf(backend),
               [this](const std::string& productId, std::function<void(bool)> answer) {
                   question_ = Question{productId, std::move(answer)};
                   questionChanged.Raise();
               }),
      store_(billing_, std::move(publicKey), prices_, unpaid_),
      adapter_(store_, unpaid_) {}

PurchaseManager::~PurchaseManager() = default;

void PurchaseManager::UpdateUSDToIRRExchangeRate(std::int32_t rate) {
    if (rate > 0) {
        usdToIRRExchangeRate = rate;
    }
}

float PurchaseManager::GetUSDPrice(std::string_view productId) const {
    const productDesc* row = FindPrice(prices_, productId);
    return row == nullptr ? 0 : static_cast<float>(row->price) / usdToIRRExchangeRate;
}

void PurchaseManager::Answer(bool confirmed) {
    if (!question_) {
        return;
    }
    const auto answer = std::move(question_->answer);
    question_.reset();
    questionChanged.Raise();
    answer(confirmed);
}

}  // namespace zidu

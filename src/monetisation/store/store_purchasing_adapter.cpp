/*
 * Matches the economy's transactions with the store's callbacks, by product while a purchase waits
 * and by order id once it succeeds. BeginPurchase either completes at once from a held purchase or
 * leaves one waiting and asks the store, whose callback then ends it. Both ways to success meet in
 * Pay, and the arrival of the product list is what makes this ready.
 */
#include "monetisation/store/store_purchasing_adapter.h"

#include "platform/engine/log.h"
#include "services/market/market_intent.h"

namespace zidu {

void StorePurchasingAdapter::Initialize(std::function<void()> onSuccess,
                                        std::function<void(std::string)> onFailure) {
    if (isInitialized_) {
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    if (initializing_) {
        return;
    }
    initializing_ = true;
    store_.Initialize(*this);
}

void StorePurchasingAdapter::OnProductsRetrieved(const std::vector<Product>&) {
    isInitialized_ = true;
    if (onSuccess_) {
        onSuccess_();
    }
}

void StorePurchasingAdapter::BeginPurchase(const std::string& productId, Finish finish) {
    // A held purchase goes first, so the store is not asked to sell again what it has already
    // reported. With A, B, A held, a BeginPurchase of A takes the first and leaves B, A.
    if (const auto recovered = std::ranges::find(unprocessed_, productId, &Recovered::productId);
        recovered != unprocessed_.end()) {
        const std::string orderId = recovered->orderId;
        unprocessed_.erase(recovered);
        Pay(finish, orderId);
        return;
    }
    // Set before the store is asked, so that an answer given within the call already finds it.
    waiting_ = Waiting{productId, std::move(finish)};
    store_.Purchase(productId);
}

std::optional<std::string> StorePurchasingAdapter::NextRecovered() const {
    if (unprocessed_.empty()) {
        return std::nullopt;
    }
    return unprocessed_.front().productId;
}

std::optional<std::string> StorePurchasingAdapter::TakeOrderId(const std::string& productId) {
    const auto found =
        std::ranges::find(completed_, productId, &std::pair<std::string, std::string>::first);
    if (found == completed_.end()) {
        return std::nullopt;
    }
    std::string orderId = found->second;
    completed_.erase(found);
    return orderId;
}

// Its note stays: a version that sells the product pays it.
void StorePurchasingAdapter::DropRecovered(const std::string& productId) {
    if (const auto found = std::ranges::find(unprocessed_, productId, &Recovered::productId);
        found != unprocessed_.end()) {
        unprocessed_.erase(found);
    }
}

void StorePurchasingAdapter::OnPurchaseSucceeded(const std::string& productId,
                                                 const std::string& receipt,
                                                 const std::string& transactionId) {
    store_.FinishTransaction(productId, transactionId);
    // Listed before the payment, so that code run by `finish` can already take the order id, which
    // is the receipt here.
    completed_.emplace_back(productId, receipt);
    if (waiting_ && waiting_->productId == productId) {
        const Finish finish = std::move(waiting_->finish);
        // Emptied before `finish` runs: a purchase begun from within it would be wiped by a later
        // reset.
        waiting_.reset();
        Pay(finish, receipt);
        return;
    }
    Log::Info("A purchase of {} (order {}) arrived with no purchase waiting", productId, receipt);
    unprocessed_.push_back({productId, receipt});
}

void StorePurchasingAdapter::Pay(const Finish& finish, const std::string& orderId) {
    // The payment must come before Remove, which writes the disk: the other way round, a kill just
    // after that write would leave neither payment nor note.
    finish(std::nullopt);
    // When the disk fails, the payment and the note's end wait in memory for the next save.
    LogFailure("Saving a store purchase's payment", [&] { unpaid_.Remove(orderId); });
}

void StorePurchasingAdapter::OnPurchaseFailed(const std::string& productId,
                                              const std::string& message) {
    if (waiting_ && waiting_->productId == productId) {
        const Finish finish = std::move(waiting_->finish);
        waiting_.reset();
        finish(message);
    }
}

}  // namespace zidu

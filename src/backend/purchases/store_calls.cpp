#include "backend/purchases/store_calls.h"

#include "backend/session_wait.h"
#include "platform/backend/backend_client.h"
#include "protocol/backend/purchases.h"

namespace zidu {
namespace {

// For the calls that answer with a list of purchases.
template <api::Call Request>
void AskPurchases(BackendClient& client, const Request& request, IStoreBackend::Then then) {
    client.Ask(request, [then = std::move(then)](const BackendReply<api::Purchases>& reply) {
        then({.value = reply.value.purchases, .error = reply.error});
    });
}

}  // namespace

void StoreCalls::WhenSignedIn(std::function<void()> then) {
    zidu::WhenSignedIn(*this, client_, std::move(then));
}

void StoreCalls::Owned(Then then) {
    AskPurchases(client_, api::ListOwnedPurchases{}, std::move(then));
}

void StoreCalls::Buy(const std::string& productId, const std::string& developerPayload,
                     ThenBought then) {
    client_.Ask(api::BuyProduct{.productId = productId, .developerPayload = developerPayload},
                std::move(then));
}

void StoreCalls::Consume(const std::vector<std::string>& purchaseTokens, Then then) {
    AskPurchases(client_, api::ConsumePurchases{.purchaseTokens = purchaseTokens}, std::move(then));
}

void StoreCalls::LookUp(const std::vector<std::string>& orderIds, Then then) {
    AskPurchases(client_, api::LookUpPurchases{.orderIds = orderIds}, std::move(then));
}

}  // namespace zidu

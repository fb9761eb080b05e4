#include "backend/purchases/store_calls.h"

#include "platform/backend/backend_client.h"
#include "platform/engine/task.h"

namespace zidu {
namespace {

StorePurchase PurchaseFromJson(const nlohmann::json& purchase) {
    return {purchase.value("product_id", ""),     purchase.value("order_id", ""),
            purchase.value("purchase_token", ""), purchase.value("developer_payload", ""),
            purchase.value("receipt", ""),        purchase.value("signature", ""),
            purchase.value("consumed", false)};
}

IStoreBackend::Answer Refused(const BackendResult& result) {
    return {result.error ? result.error->message : "the answer is not the store's", {}};
}

// For the calls that answer with a list of purchases.
BackendDone ListAnswer(IStoreBackend::Then then) {
    return [then = std::move(then)](const BackendResult& result) {
        if (!result || !result.value.contains("purchases") ||
            !result.value["purchases"].is_array()) {
            then(Refused(result));
            return;
        }
        IStoreBackend::Answer answer;
        for (const auto& purchase : result.value["purchases"]) {
            answer.purchases.push_back(PurchaseFromJson(purchase));
        }
        then(answer);
    };
}

}  // namespace

void StoreCalls::WhenSignedIn(std::function<void()> then) {
    Run([](BackendClient& client, std::function<void()> then) -> Task {
        co_await Until([&client] { return client.session().has_value(); });
        then();
    }(client_, std::move(then)));
}

void StoreCalls::Owned(Then then) {
    client_.Send("GET", "/v1/purchases", nullptr, ListAnswer(std::move(then)));
}

void StoreCalls::Buy(const std::string& productId, const std::string& developerPayload, Then then) {
    client_.Send("POST", "/v1/purchases",
                 {{"product_id", productId}, {"developer_payload", developerPayload}},
                 [then = std::move(then)](const BackendResult& result) {
                     if (!result || !result.value.is_object()) {
                         then(Refused(result));
                         return;
                     }
                     then({std::nullopt, {PurchaseFromJson(result.value)}});
                 });
}

void StoreCalls::Consume(const std::vector<std::string>& purchaseTokens, Then then) {
    client_.Send("POST", "/v1/purchases/consume", {{"purchase_tokens", purchaseTokens}},
                 ListAnswer(std::move(then)));
}

void StoreCalls::LookUp(const std::vector<std::string>& orderIds, Then then) {
    client_.Send("POST", "/v1/purchases/lookup", {{"order_ids", orderIds}},
                 ListAnswer(std::move(then)));
}

}  // namespace zidu

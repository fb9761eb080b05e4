#pragma once

#include <functional>
#include <map>

#include "monetisation/store/billing.h"
#include "platform/engine/owner.h"

namespace zidu {

class BackendClient;

// The store's billing on our own server: a sandbox in which no money moves, but the server
// records each purchase, keeps it owned until it is consumed, and signs its receipt. The player
// confirms each purchase on the purchase sheet first.
class SandboxBilling : public Billing, private Owner {
public:
    // Asks the player to confirm the purchase of a product; `answer` is called once.
    using Confirm = std::function<void(const std::string& productId, std::function<void(bool)>)>;

    // `client` outlives this. Billing is supported once the client has a session.
    SandboxBilling(BackendClient& client, Confirm confirm);

    void Initialize(const std::string& publicKey) override;
    void QueryPurchases() override;
    void Purchase(const std::string& productId, const std::string& developerPayload) override;
    void ConsumeMultiple(const std::vector<std::string>& productIds) override;
    void LookUpPurchases(const std::vector<std::string>& orderIds) override;

private:
    BackendClient& client_;
    Confirm confirm_;
    bool initializing_ = false;
    // The purchase tokens of owned purchases by product, as the last query and purchases gave them.
    std::multimap<std::string, std::string> owned_;
};

StorePurchase PurchaseFromJson(const nlohmann::json& purchase);

}  // namespace zidu

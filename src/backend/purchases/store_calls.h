#pragma once

#include "platform/engine/owner.h"
#include "shell/services/store_backend.h"

namespace zidu {

class BackendClient;

// The store's calls on our own server: a sandbox in which no money moves, but the server records
// each purchase, keeps it owned until it is consumed, and signs its receipt.
class StoreCalls final : public IStoreBackend, private Owner {
public:
    // `client` outlives this.
    explicit StoreCalls(BackendClient& client) : client_(client) {}

    void WhenSignedIn(std::function<void()> then) override;
    void Owned(Then then) override;
    void Buy(const std::string& productId, const std::string& developerPayload,
             ThenBought then) override;
    void Consume(const std::vector<std::string>& purchaseTokens, Then then) override;
    void LookUp(const std::vector<std::string>& orderIds, Then then) override;

private:
    BackendClient& client_;
};

}  // namespace zidu

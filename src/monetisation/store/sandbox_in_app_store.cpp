#include "monetisation/store/sandbox_in_app_store.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "monetisation/store/receipt_signature.h"
#include "platform/engine/log.h"
#include "protocol/backend/api.h"

namespace zidu {

std::string StorePurchase::ToString() const {
    return fmt::format("{{productId: {}, orderId: {}, developerPayload: {}}}", productId, orderId,
                       developerPayload);
}

namespace {

// Whether the receipt is the store's, and is this purchase's.
bool Verifies(const std::string& publicKey, const StorePurchase& purchase) {
    if (!ReceiptSignedBy(publicKey, purchase.receipt, purchase.signature)) {
        return false;
    }
    const auto receipt = nlohmann::json::parse(purchase.receipt, nullptr, false);
    return receipt.is_object() && receipt.value("order_id", "") == purchase.orderId &&
           receipt.value("product_id", "") == purchase.productId;
}

}  // namespace

SandboxInAppStore::SandboxInAppStore(Billing& billing, std::string publicKey, PriceTable prices,
                                     UnpaidPurchases& unpaid)
    : billing_(billing),
      publicKey_(std::move(publicKey)),
      prices_(std::move(prices)),
      unpaid_(unpaid) {
    Subscribe();
}

SandboxInAppStore::~SandboxInAppStore() { billing_.events = {}; }

void SandboxInAppStore::Initialize(StoreCallback& callback) {
    biller_ = &callback;
    billing_.Initialize(publicKey_);
}

void SandboxInAppStore::RetrieveProducts() {
    if (isDebug) {
        Log::Info("RetrieveProducts sandbox");
    }
    std::vector<StoreCallback::Product> products;
    for (const productDesc& row : prices_) {
        products.push_back({row.id, GetIRRPriceMetadata(prices_, row.id)});
        if (isDebug) {
            Log::Info("p:{}{}", row.id, products.back().priceMetadata);
        }
    }
    biller_->OnProductsRetrieved(products);
}

void SandboxInAppStore::Purchase(const std::string& productId) {
    productId_ = productId;
    billing_.Purchase(productId, payload);
}

void SandboxInAppStore::FinishTransaction(const std::string&, const std::string&) {
    Log::Info("Finish Sandbox Transaction");
}

bool SandboxInAppStore::Note(const std::vector<StorePurchase>& purchases) {
    std::vector<UnpaidPurchases::Purchase> notes;
    notes.reserve(purchases.size());
    for (const StorePurchase& purchase : purchases) {
        notes.push_back({purchase.orderId, purchase.productId});
    }
    try {
        unpaid_.Note(notes);
        return true;
    } catch (const std::exception& error) {
        // Left owned, they are noted and consumed at a later start.
        Log::Error("The store's purchases cannot be noted, so none is consumed: {}", error.what());
        return false;
    }
}

void SandboxInAppStore::LookUpNoted(const std::vector<StorePurchase>& owned) {
    lookingUp_.clear();
    for (const UnpaidPurchases::Purchase& noted : unpaid_.Noted()) {
        if (!delivered_.contains(noted.orderId) &&
            std::ranges::find(owned, noted.orderId, &StorePurchase::orderId) == owned.end() &&
            std::ssize(lookingUp_) < api::kMaxPurchasesPerConsume) {
            lookingUp_.push_back(noted.orderId);
        }
    }
    if (!lookingUp_.empty()) {
        billing_.LookUpPurchases(lookingUp_);
    }
}

void SandboxInAppStore::OnLookedUp(const std::vector<StorePurchase>& found) {
    Log::Info("lookUpPurchasesSucceededEvent. total purchases: {}", found.size());
    for (const std::string& orderId : std::exchange(lookingUp_, {})) {
        const auto purchase = std::ranges::find(found, orderId, &StorePurchase::orderId);
        if (purchase == found.end()) {
            // Nothing was paid for it: the store is the judge of what the player bought.
            Log::Warning("The store has no purchase of order {}, and its note is dropped", orderId);
            LogFailure("Dropping a note", [&] { unpaid_.Remove(orderId); });
        } else if (purchase->consumed) {
            // Consumed before the game was killed, and not paid: it is paid now.
            Log::Info("{}", purchase->ToString());
            Deliver(*purchase);
        }
        // One still owned is consumed when a later query lists it.
    }
}

void SandboxInAppStore::Deliver(const StorePurchase& purchase) {
    if (!Verifies(publicKey_, purchase)) {
        // Pays nothing; the waiting purchase, if it is this one, ends as a failure. Its note stays,
        // for a receipt that verifies.
        Log::Error("The receipt of {} does not verify", purchase.ToString());
        if (biller_ != nullptr) {
            biller_->OnPurchaseFailed(purchase.productId, "the receipt does not verify");
        }
        return;
    }
    // A noted purchase may be consumed by its purchase and found consumed by the start's look-up.
    if (!delivered_.insert(purchase.orderId).second) {
        Log::Info("{} was delivered already", purchase.ToString());
        return;
    }
    if (biller_ != nullptr) {
        biller_->OnPurchaseSucceeded(purchase.productId, purchase.orderId, purchase.purchaseToken);
    }
}

void SandboxInAppStore::Subscribe() {
    BillingEvents& on = billing_.events;
    on.billingSupported = [this] {
        Log::Info("billingSupportedEvent");
        // The purchasing layer is ready once the store has its products, and the store may sell
        // only once its billing is supported.
        if (!productsRetrieved_) {
            productsRetrieved_ = true;
            RetrieveProducts();
        }
        billing_.QueryPurchases();
    };
    on.billingNotSupported = [](const std::string& error) {
        Log::Info("billingNotSupportedEvent: {}", error);
    };
    on.queryInventorySucceeded = [](int purchases, int skus) {
        Log::Info("queryInventorySucceededEvent. total purchases: {}, total skus: {}", purchases,
                  skus);
    };
    on.queryInventoryFailed = [](const std::string& error) {
        Log::Info("queryInventoryFailedEvent: {}", error);
    };
    on.querySkuDetailsSucceeded = [](int skus) {
        Log::Info("querySkuDetailsSucceededEvent. total skus: {}", skus);
    };
    on.querySkuDetailsFailed = [](const std::string& error) {
        Log::Info("querySkuDetailsFailedEvent: {}", error);
    };
    on.queryPurchasesSucceeded = [this](const std::vector<StorePurchase>& purchases) {
        Log::Info("queryPurchasesSucceededEvent. total purchases: {}", purchases.size());
        std::vector<std::string> productIds;
        for (const StorePurchase& purchase : purchases) {
            Log::Info("{}", purchase.ToString());
            productIds.push_back(purchase.productId);
        }
        if (!productIds.empty() && Note(purchases)) {
            billing_.ConsumeMultiple(productIds);
        }
        LookUpNoted(purchases);
    };
    on.queryPurchasesFailed = [](const std::string& error) {
        Log::Info("queryPurchasesFailedEvent: {}", error);
    };
    on.purchaseSucceeded = [this](const StorePurchase& purchase) {
        Log::Info("purchaseSucceededEvent: {}", purchase.ToString());
        if (purchase.developerPayload == payload) {
            if (Note({purchase})) {
                billing_.ConsumeMultiple({purchase.productId});
            } else if (biller_ != nullptr) {
                biller_->OnPurchaseFailed(productId_, "the purchase could not be noted");
            }
        } else if (biller_ != nullptr) {
            // Left owned, it is delivered by the next start's query; the purchase that waits ends
            // now, so that it does not hold up later ones.
            biller_->OnPurchaseFailed(productId_, "the purchase's payload is not ours");
        }
    };
    on.purchaseFailed = [this](const std::string& error) {
        Log::Info("purchaseFailedEvent: {}", error);
        if (biller_ != nullptr) {
            biller_->OnPurchaseFailed(productId_, error);
        }
    };
    on.consumeSucceeded = [this](const StorePurchase& purchase) {
        Log::Info("consumePurchaseSucceededEvent: {}", purchase.ToString());
        Deliver(purchase);
    };
    on.consumeFailed = [this](const std::string& error) {
        Log::Info("consumePurchaseFailedEvent: {}", error);
        // As with a payload that is not ours: owned until the next start, and no longer waited for.
        if (biller_ != nullptr) {
            biller_->OnPurchaseFailed(productId_, error);
        }
    };
    on.lookUpPurchasesSucceeded = [this](const std::vector<StorePurchase>& found) {
        OnLookedUp(found);
    };
    on.lookUpPurchasesFailed = [this](const std::string& error) {
        // The notes stay, for the next start.
        Log::Info("lookUpPurchasesFailedEvent: {}", error);
        lookingUp_.clear();
    };
}

}  // namespace zidu

#pragma once

#include <string>
#include <vector>

#include "protocol/backend/contract.h"

// The store's purchases: a sandbox in which no money moves, but the server records each purchase,
// keeps it owned until the game consumes it, and signs its receipt. Of a purchase's three ids, the
// order id names it, the purchase token is the credential that consumes it, and the receipt is
// the signed text that proves it.
namespace zidu::api {

// What a receipt says, as JSON text: the signature covers that text byte for byte. It leaves out
// the purchase token, which is a credential. The price is in rial.
struct Receipt {
    std::string orderId;
    std::string productId;
    std::string userId;
    std::string developerPayload;
    std::int64_t price = 0;
    std::int64_t purchaseTimeMs = 0;
};
inline auto LayoutOf(Receipt& m) {
    return Layout(Member("order_id", m.orderId), Member("product_id", m.productId),
                  Member("user_id", m.userId), Member("developer_payload", m.developerPayload),
                  Member("price", m.price), Member("purchase_time_ms", m.purchaseTimeMs));
}

// The receipt is a Receipt's text, and the signature the store key's of it, in base64url.
struct Purchase {
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string purchaseToken;
    bool consumed = false;
    std::string receipt;
    std::string signature;
};
inline auto LayoutOf(Purchase& m) {
    return Layout(Member("order_id", m.orderId), Member("product_id", m.productId),
                  Member("developer_payload", m.developerPayload),
                  Member("purchase_token", m.purchaseToken), Member("consumed", m.consumed),
                  Member("receipt", m.receipt), Member("signature", m.signature));
}

struct Purchases {
    std::vector<Purchase> purchases;
};
inline auto LayoutOf(Purchases& m) { return Layout(Member("purchases", m.purchases)); }

// A product of the title data's price table, its price in rial.
struct Product {
    std::string id;
    std::int64_t price = 0;
    std::string priceString;
};
inline auto LayoutOf(Product& m) {
    return Layout(Member("id", m.id), Member("price", m.price),
                  Member("price_string", m.priceString));
}

struct Products {
    std::vector<Product> products;
};
inline auto LayoutOf(Products& m) { return Layout(Member("products", m.products)); }

struct ListProducts {
    static constexpr Declared kCall{Method::kGet, "/v1/purchases/products"};
    using Answer = Products;
};
inline auto LayoutOf(ListProducts&) { return Layout(); }

// The raw 32 bytes of the Ed25519 key that signs the receipts, in base64.
struct StoreKey {
    std::string publicKey;
};
inline auto LayoutOf(StoreKey& m) { return Layout(Member("public_key", m.publicKey)); }

struct GetStoreKey {
    static constexpr Declared kCall{Method::kGet, "/v1/purchases/key", false};
    using Answer = StoreKey;
};
inline auto LayoutOf(GetStoreKey&) { return Layout(); }

// Records a purchase of the product, owned until it is consumed; an unknown product is refused.
struct BuyProduct {
    static constexpr Declared kCall{Method::kPost, "/v1/purchases"};
    using Answer = Purchase;
    std::string productId;
    std::string developerPayload;
};
inline auto LayoutOf(BuyProduct& m) {
    return Layout(
        Member("product_id", m.productId, UpTo(kMaxProductIdBytes)),
        OptionalMember("developer_payload", m.developerPayload, UpTo(kMaxDeveloperPayloadBytes)));
}

// The caller's purchases that are not consumed yet, oldest first.
struct ListOwnedPurchases {
    static constexpr Declared kCall{Method::kGet, "/v1/purchases"};
    using Answer = Purchases;
};
inline auto LayoutOf(ListOwnedPurchases&) { return Layout(); }

inline constexpr Bound kPurchasesPerCall{1, kMaxPurchasesPerConsume};

// Consumes the purchases of these tokens, all or none; the answer holds them in the order given.
struct ConsumePurchases {
    static constexpr Declared kCall{Method::kPost, "/v1/purchases/consume"};
    using Answer = Purchases;
    std::vector<std::string> purchaseTokens;
};
inline auto LayoutOf(ConsumePurchases& m) {
    return Layout(Member("purchase_tokens", m.purchaseTokens, kPurchasesPerCall,
                         UpTo(kMaxPurchaseTokenBytes)));
}

// The caller's purchases of these orders, owned or consumed, in the order given; an order that is
// not the caller's is left out, as one that does not exist is.
struct LookUpPurchases {
    static constexpr Declared kCall{Method::kPost, "/v1/purchases/lookup"};
    using Answer = Purchases;
    std::vector<std::string> orderIds;
};
inline auto LayoutOf(LookUpPurchases& m) {
    return Layout(Member("order_ids", m.orderIds, kPurchasesPerCall, UpTo(kMaxOrderIdBytes)));
}

}  // namespace zidu::api

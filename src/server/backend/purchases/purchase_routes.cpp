#include <fmt/core.h>

#include "protocol/backend/purchases.h"
#include "server/backend/accounts/tokens.h"
#include "server/backend/accounts/users.h"
#include "server/backend/functions/title_data.h"
#include "server/backend/purchases/receipts.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// The title data's price table: a JSON list of {"id", "price" (rial), "priceString"}, which the
// operator may change.
constexpr std::string_view kPricesKey = "ProductPrices";

enum State : std::int64_t { kOwned = 0, kConsumed = 1 };

// The rows of the price table that sell something: a text id and a whole price. The operator
// writes the table by hand, so another row is passed over rather than spoiling the rest.
api::Products Products(const Backend& backend) {
    api::Products products;
    const auto found = backend.titleData.values().find(kPricesKey);
    if (found == backend.titleData.values().end() || !found->is_string()) {
        return products;
    }
    const Json table = Json::parse(found->get<std::string>(), nullptr, false);
    if (!table.is_array()) {
        return products;
    }
    for (const Json& row : table) {
        if (!row.is_object()) {
            continue;
        }
        const auto id = row.find("id");
        const auto price = row.find("price");
        if (id == row.end() || !id->is_string() || price == row.end() ||
            !price->is_number_integer()) {
            continue;
        }
        const auto priceString = row.find("priceString");
        products.products.push_back(
            {.id = id->get<std::string>(),
             .price = price->get<std::int64_t>(),
             .priceString = priceString != row.end() && priceString->is_string()
                                ? priceString->get<std::string>()
                                : ""});
    }
    return products;
}

// The purchase token is the key's signature of the order id, so the server can give it again
// while it keeps only the token's hash, and nobody else can make one.
std::string TokenOf(const Backend& backend, const std::string& orderId) {
    return backend.receipts.Sign("purchase token " + orderId);
}

// A purchase as the game's store sees it, from the columns of kPurchaseColumns.
api::Purchase PurchaseOf(const Backend& backend, const Row& row) {
    const std::string orderId = row.Text(0);
    const std::string receipt = api::Encode(api::Receipt{.orderId = orderId,
                                                         .productId = row.Text(1),
                                                         .userId = row.Text(2),
                                                         .developerPayload = row.Text(3),
                                                         .price = row.Int(4),
                                                         .purchaseTimeMs = row.Int(5)});
    return {.orderId = orderId,
            .productId = row.Text(1),
            .developerPayload = row.Text(3),
            .purchaseToken = TokenOf(backend, orderId),
            .consumed = row.Int(6) == kConsumed,
            .receipt = receipt,
            .signature = backend.receipts.Sign(receipt)};
}

constexpr std::string_view kPurchaseColumns =
    "order_id, product_id, user_id, developer_payload, price, purchase_ms, state";

api::Products ListProducts(Backend& backend, Call&, api::ListProducts&) {
    return Products(backend);
}

api::StoreKey PublicKey(Backend& backend, Call&, api::GetStoreKey&) {
    return {backend.receipts.publicKey()};
}

// The sandbox store's purchase: no money moves, but the server records it as a real store would,
// owned until the game consumes it.
api::Purchase Purchase(Backend& backend, Call& call, api::BuyProduct& request) {
    std::int64_t price = -1;
    // The last row of the product holds.
    for (const api::Product& product : Products(backend).products) {
        if (product.id == request.productId) {
            price = product.price;
        }
    }
    if (price < 0) {
        throw ApiError(api::Code::kNotFound, "No such product");
    }
    const std::string orderId = NewUuid();
    api::Purchase purchase;
    backend.store.Transact([&](Transaction& transaction) {
        RequireUser(transaction, call.userId);
        transaction.Execute(
            "INSERT INTO purchases (order_id, token_hash, user_id, product_id, developer_payload, "
            "price, purchase_ms, state, consume_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {orderId, Sha256Hex(TokenOf(backend, orderId)), call.userId, request.productId,
             request.developerPayload, price, call.nowMs, std::int64_t{kOwned}});
        purchase = PurchaseOf(
            backend,
            *transaction.QueryOne(
                fmt::format("SELECT {} FROM purchases WHERE order_id = ?", kPurchaseColumns),
                {orderId}));
    });
    return purchase;
}

// What the player owns and has not consumed, oldest first.
api::Purchases OwnedPurchases(Backend& backend, Call& call, api::ListOwnedPurchases&) {
    api::Purchases owned;
    backend.store.Read([&](Transaction& transaction) {
        owned.purchases.clear();
        for (const Row& row : transaction.Query(
                 fmt::format("SELECT {} FROM purchases WHERE user_id = ? AND state = ? "
                             "ORDER BY purchase_ms, order_id",
                             kPurchaseColumns),
                 {call.userId, std::int64_t{kOwned}})) {
            owned.purchases.push_back(PurchaseOf(backend, row));
        }
    });
    return owned;
}

// Consumes the purchases of the given tokens, all or none: a token that is not the caller's, or
// that was consumed already, refuses the whole call.
api::Purchases Consume(Backend& backend, Call& call, api::ConsumePurchases& request) {
    std::vector<std::string> hashes;
    std::ranges::transform(request.purchaseTokens, std::back_inserter(hashes), Sha256Hex);
    api::Purchases consumed;
    backend.store.Transact([&](Transaction& transaction) {
        consumed.purchases.clear();
        for (const std::string& hash : hashes) {
            const auto row = transaction.QueryOne(
                fmt::format("SELECT {} FROM purchases WHERE token_hash = ?", kPurchaseColumns),
                {hash});
            if (!row || row->Text(2) != call.userId) {
                // Whether another player's purchase exists is not this caller's to learn.
                throw ApiError(api::Code::kNotFound, "No such purchase");
            }
            // The state is asked again by the update itself, so that of two calls at once only
            // one consumes.
            if (row->Int(6) == kConsumed ||
                transaction.Execute(
                    "UPDATE purchases SET state = ?, consume_ms = ? "
                    "WHERE token_hash = ? AND state = ?",
                    {std::int64_t{kConsumed}, call.nowMs, hash, std::int64_t{kOwned}}) != 1) {
                throw ApiError(api::Code::kAlreadyExists, "The purchase was consumed already");
            }
            api::Purchase purchase = PurchaseOf(backend, *row);
            purchase.consumed = true;
            consumed.purchases.push_back(std::move(purchase));
        }
    });
    return consumed;
}

// The caller's purchases of the given orders, owned or consumed: the game asks after those that it
// noted as unpaid before a kill, to learn which the consume reached. An order that is not the
// caller's is left out, as one that does not exist is.
api::Purchases LookUp(Backend& backend, Call& call, api::LookUpPurchases& request) {
    api::Purchases found;
    backend.store.Read([&](Transaction& transaction) {
        found.purchases.clear();
        for (const std::string& orderId : request.orderIds) {
            if (const auto row = transaction.QueryOne(
                    fmt::format("SELECT {} FROM purchases WHERE order_id = ? AND user_id = ?",
                                kPurchaseColumns),
                    {orderId, call.userId})) {
                found.purchases.push_back(PurchaseOf(backend, *row));
            }
        }
    });
    return found;
}

constexpr Route kRoutes[] = {
    RouteOf<api::ListProducts, ListProducts>(), RouteOf<api::GetStoreKey, PublicKey>(),
    RouteOf<api::BuyProduct, Purchase>(),       RouteOf<api::ListOwnedPurchases, OwnedPurchases>(),
    RouteOf<api::ConsumePurchases, Consume>(),  RouteOf<api::LookUpPurchases, LookUp>(),
};

}  // namespace

std::span<const Route> PurchaseRoutes() { return kRoutes; }

}  // namespace zidu::server

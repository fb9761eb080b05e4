#include <fmt/core.h>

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

Json Products(const Backend& backend) {
    const auto found = backend.titleData.values().find(kPricesKey);
    if (found == backend.titleData.values().end() || !found->is_string()) {
        return Json::array();
    }
    Json products = Json::parse(found->get<std::string>(), nullptr, false);
    return products.is_array() ? products : Json::array();
}

// The purchase token is the key's signature of the order id, so the server can give it again
// while it keeps only the token's hash, and nobody else can make one.
std::string TokenOf(const Backend& backend, const std::string& orderId) {
    return backend.receipts.Sign("purchase token " + orderId);
}

// A purchase as the game's store sees it. The receipt is the JSON text that the signature covers;
// it leaves out the token, which is a credential.
Json PurchaseJson(const Backend& backend, const Row& row) {
    const std::string orderId = row.Text(0);
    const Json receipt = {{"order_id", orderId},    {"product_id", row.Text(1)},
                          {"user_id", row.Text(2)}, {"developer_payload", row.Text(3)},
                          {"price", row.Int(4)},    {"purchase_time_ms", row.Int(5)}};
    const std::string text = receipt.dump();
    return {{"order_id", orderId},
            {"product_id", row.Text(1)},
            {"developer_payload", row.Text(3)},
            {"purchase_token", TokenOf(backend, orderId)},
            {"consumed", row.Int(6) == kConsumed},
            {"receipt", text},
            {"signature", backend.receipts.Sign(text)}};
}

constexpr std::string_view kPurchaseColumns =
    "order_id, product_id, user_id, developer_payload, price, purchase_ms, state";

Json ListProducts(Backend& backend, Call&) {
    Json products = Json::array();
    for (const Json& product : Products(backend)) {
        if (product.is_object() && product.contains("id") && product.contains("price")) {
            products.push_back({{"id", product["id"]},
                                {"price", product["price"]},
                                {"price_string", product.value("priceString", "")}});
        }
    }
    return {{"products", products}};
}

Json PublicKey(Backend& backend, Call&) { return {{"public_key", backend.receipts.publicKey()}}; }

// The sandbox store's purchase: no money moves, but the server records it as a real store would,
// owned until the game consumes it.
Json Purchase(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::string productId = TextField(body, "product_id", api::kMaxProductIdBytes);
    const std::string payload =
        TextField(body, "developer_payload", api::kMaxDeveloperPayloadBytes, false);
    std::int64_t price = -1;
    for (const Json& product : Products(backend)) {
        if (product.is_object() && product.value("id", "") == productId &&
            product.contains("price") && product["price"].is_number_integer()) {
            price = product["price"].get<std::int64_t>();
        }
    }
    if (price < 0) {
        throw ApiError(api::Code::kNotFound, "No such product");
    }
    const std::string orderId = NewUuid();
    Json purchase;
    backend.store.Transact([&](Transaction& transaction) {
        RequireUser(transaction, call.userId);
        transaction.Execute(
            "INSERT INTO purchases (order_id, token_hash, user_id, product_id, developer_payload, "
            "price, purchase_ms, state, consume_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {orderId, Sha256Hex(TokenOf(backend, orderId)), call.userId, productId, payload, price,
             call.nowMs, std::int64_t{kOwned}});
        purchase = PurchaseJson(
            backend,
            *transaction.QueryOne(
                fmt::format("SELECT {} FROM purchases WHERE order_id = ?", kPurchaseColumns),
                {orderId}));
    });
    return purchase;
}

// The texts of a listed member, each of up to `maxBytes`; `entry` names one in the refusal.
std::vector<std::string> ShortTexts(const Json& list, size_t maxBytes, std::string_view entry) {
    std::vector<std::string> texts;
    for (const Json& text : list) {
        if (!text.is_string() || text.get_ref<const std::string&>().size() > maxBytes) {
            throw ApiError(api::Code::kInvalidArgument, fmt::format("{} is a short text", entry));
        }
        texts.push_back(text.get<std::string>());
    }
    return texts;
}

// What the player owns and has not consumed, oldest first.
Json OwnedPurchases(Backend& backend, Call& call) {
    Json purchases = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row : transaction.Query(
                 fmt::format("SELECT {} FROM purchases WHERE user_id = ? AND state = ? "
                             "ORDER BY purchase_ms, order_id",
                             kPurchaseColumns),
                 {call.userId, std::int64_t{kOwned}})) {
            purchases.push_back(PurchaseJson(backend, row));
        }
    });
    return {{"purchases", purchases}};
}

// Consumes the purchases of the given tokens, all or none: a token that is not the caller's, or
// that was consumed already, refuses the whole call.
Json Consume(Backend& backend, Call& call) {
    const Json body = call.Body();
    std::vector<std::string> hashes;
    for (const std::string& token :
         ShortTexts(ListField(body, "purchase_tokens", api::kMaxPurchasesPerConsume, "tokens"),
                    api::kMaxPurchaseTokenBytes, "A purchase token")) {
        hashes.push_back(Sha256Hex(token));
    }
    Json consumed;
    backend.store.Transact([&](Transaction& transaction) {
        consumed = Json::array();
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
            Json purchase = PurchaseJson(backend, *row);
            purchase["consumed"] = true;
            consumed.push_back(std::move(purchase));
        }
    });
    return {{"purchases", consumed}};
}

// The caller's purchases of the given orders, owned or consumed: the game asks after those that it
// noted as unpaid before a kill, to learn which the consume reached. An order that is not the
// caller's is left out, as one that does not exist is.
Json LookUp(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::vector<std::string> orderIds =
        ShortTexts(ListField(body, "order_ids", api::kMaxPurchasesPerConsume, "orders"),
                   api::kMaxOrderIdBytes, "An order id");
    Json purchases = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const std::string& orderId : orderIds) {
            if (const auto row = transaction.QueryOne(
                    fmt::format("SELECT {} FROM purchases WHERE order_id = ? AND user_id = ?",
                                kPurchaseColumns),
                    {orderId, call.userId})) {
                purchases.push_back(PurchaseJson(backend, *row));
            }
        }
    });
    return {{"purchases", purchases}};
}

constexpr Route kRoutes[] = {
    {"GET", "/v1/purchases/products", true, ListProducts},
    {"GET", "/v1/purchases/key", false, PublicKey},
    {"POST", "/v1/purchases", true, Purchase},
    {"GET", "/v1/purchases", true, OwnedPurchases},
    {"POST", "/v1/purchases/consume", true, Consume},
    {"POST", "/v1/purchases/lookup", true, LookUp},
};

}  // namespace

std::span<const Route> PurchaseRoutes() { return kRoutes; }

}  // namespace zidu::server

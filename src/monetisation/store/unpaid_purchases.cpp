#include "monetisation/store/unpaid_purchases.h"

#include <nlohmann/json.hpp>

#include "shell/services/gf_service.h"

namespace zidu {

// A JSON list of {"order_id", "product_id"}, oldest first.
std::vector<UnpaidPurchases::Purchase> SavedUnpaidPurchases::Noted() {
    IGFSaveService& saves = GFService::PlayerPrefs();
    if (!saves.HasKey(kKey)) {
        return {};
    }
    const auto* text = std::get_if<std::string>(&saves.Load(kKey));
    const auto notes =
        text != nullptr ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!notes.is_array()) {
        Log::Error("The notes of unpaid store purchases cannot be read");
        return {};
    }
    std::vector<Purchase> purchases;
    for (const auto& note : notes) {
        if (note.is_object() && note.value("order_id", nlohmann::json()).is_string() &&
            note.value("product_id", nlohmann::json()).is_string()) {
            purchases.push_back({note["order_id"], note["product_id"]});
        }
    }
    return purchases;
}

void SavedUnpaidPurchases::Note(const std::vector<Purchase>& purchases) {
    std::vector<Purchase> noted = Noted();
    const std::size_t before = noted.size();
    for (const Purchase& purchase : purchases) {
        if (std::ranges::find(noted, purchase.orderId, &Purchase::orderId) == noted.end()) {
            noted.push_back(purchase);
        }
    }
    if (noted.size() != before) {
        Write(noted);
    }
}

void SavedUnpaidPurchases::Remove(const std::string& orderId) {
    std::vector<Purchase> noted = Noted();
    std::erase_if(noted, [&orderId](const Purchase& note) { return note.orderId == orderId; });
    Write(noted);
}

void SavedUnpaidPurchases::Write(const std::vector<Purchase>& purchases) {
    IGFSaveService& saves = GFService::PlayerPrefs();
    if (purchases.empty()) {
        saves.DeleteKey(kKey);
    } else {
        nlohmann::json notes = nlohmann::json::array();
        for (const Purchase& purchase : purchases) {
            notes.push_back({{"order_id", purchase.orderId}, {"product_id", purchase.productId}});
        }
        saves.SetString(kKey, notes.dump());
    }
    // The flush stores the economy's record first when it has changed, and the record lives in
    // this file: whatever has been paid goes to disk in this same write.
    saves.PerformSave();
}

}  // namespace zidu

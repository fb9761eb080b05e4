#include "monetisation/store/unpaid_purchases.h"

#include <nlohmann/json.hpp>

#include "economy/foundation/zidu_economy_init.h"
#include "protocol/backend/json.h"
#include "shell/services/economy_services.h"

namespace zidu {

// A note as the file keeps it.
auto LayoutOf(UnpaidPurchases::Purchase& m) {
    return api::Layout(api::Member("order_id", m.orderId), api::Member("product_id", m.productId));
}

namespace {

using Purchase = UnpaidPurchases::Purchase;

// The record that holds the notes, or null where the save file does. Notes taken before the
// economy has started go to the save file, and move into the record at the next look.
economy::Economy* RecordApart() {
    const auto& init = ZiduEconomyInit::instance();
    return init.SavesRecordApart() && init.IsInitialized() ? &init.library() : nullptr;
}

// A JSON list of notes, oldest first. A note that does not read is passed over, and the others
// are kept.
std::vector<Purchase> Parse(const std::string* text) {
    if (text == nullptr) {
        return {};
    }
    const auto notes = nlohmann::json::parse(*text, nullptr, false);
    if (!notes.is_array()) {
        Log::Error("The notes of unpaid store purchases cannot be read");
        return {};
    }
    std::vector<Purchase> purchases;
    for (const auto& note : notes) {
        try {
            purchases.push_back(api::Decode<Purchase>(note));
        } catch (const api::Malformed&) {
            // A damaged note: the others still count.
        }
    }
    return purchases;
}

std::string Dump(const std::vector<Purchase>& purchases) {
    return purchases.empty() ? std::string() : api::Encode(purchases);
}

// Adds those of `more` that `noted` lacks; false when it lacked none.
bool Merge(std::vector<Purchase>& noted, const std::vector<Purchase>& more) {
    const std::size_t before = noted.size();
    for (const Purchase& purchase : more) {
        if (std::ranges::find(noted, purchase.orderId, &Purchase::orderId) == noted.end()) {
            noted.push_back(purchase);
        }
    }
    return noted.size() != before;
}

}  // namespace

std::vector<Purchase> SavedUnpaidPurchases::Noted() {
    ISaveService& saves = EconomyServices::Saves();
    const std::string* inFile =
        saves.HasKey(kKey) ? std::get_if<std::string>(&saves.Load(kKey)) : nullptr;
    if (saves.HasKey(kKey) && inFile == nullptr) {
        Log::Error("The notes of unpaid store purchases cannot be read");
    }
    economy::Economy* record = RecordApart();
    if (record == nullptr) {
        return Parse(inFile);
    }
    std::vector<Purchase> noted = Parse(record->Note(kKey.str()));
    if (saves.HasKey(kKey)) {
        // Notes left in the save file, by an earlier version or before the economy started, move
        // into the record. A kill between the two writes leaves them in both, to be merged again.
        Merge(noted, Parse(inFile));
        record->SetNote(kKey.str(), Dump(noted));
        saves.DeleteKey(kKey);
        saves.PerformSave();
    }
    return noted;
}

void SavedUnpaidPurchases::Note(const std::vector<Purchase>& purchases) {
    std::vector<Purchase> noted = Noted();
    if (Merge(noted, purchases)) {
        Write(noted);
    }
}

void SavedUnpaidPurchases::Remove(const std::string& orderId) {
    std::vector<Purchase> noted = Noted();
    std::erase_if(noted, [&orderId](const Purchase& note) { return note.orderId == orderId; });
    Write(noted);
}

void SavedUnpaidPurchases::Write(const std::vector<Purchase>& purchases) {
    ISaveService& saves = EconomyServices::Saves();
    if (economy::Economy* record = RecordApart()) {
        record->SetNote(kKey.str(), Dump(purchases));
    } else if (purchases.empty()) {
        saves.DeleteKey(kKey);
    } else {
        saves.SetString(kKey, Dump(purchases));
    }
    // The flush stores the economy's record first when it has changed, and the notes live beside
    // it: whatever has been paid goes to disk in the same write as they do.
    saves.PerformSave();
}

}  // namespace zidu

/*
 * Sets up a player's wallet, inventory and notes over a catalog, either from a saved record or
 * with the items that a new player owns, and turns them back into a record. Saved items and
 * balances that the catalog does not know are set aside in unknown_ and written out again by
 * ToRecord(), so they survive a load and save. Changes raise hasUnsavedChanges.
 */
#include "platform/economy/economy.h"

namespace zidu::economy {

Economy::Economy(Catalog entries, const std::optional<Record>& saved, DeviceStore* store)
    : catalog(std::move(entries)), transactions(wallet, inventory, store) {
    if (saved) {
        Restore(*saved);
    } else {
        // Reads the member, as `entries` has been moved from. An allocation of 3 calls
        // CreateItem() three times.
        for (const auto* definition : catalog.GetItems<InventoryItemDefinition>()) {
            for (int made = 0; made < definition->initialAllocation; ++made) {
                inventory.CreateItem(*definition);
            }
        }
    }
    // Subscribed last, so that filling the inventory and wallet above does not count as a change.
    // The lambda holds `this`, so the object must stay at its address.
    const auto noteChange = [this](const auto&...) { hasUnsavedChanges = true; };
    wallet.balanceChanged.Subscribe(*this, noteChange);
    inventory.itemAdded.Subscribe(*this, noteChange);
    inventory.itemDeleted.Subscribe(*this, noteChange);
    inventory.itemQuantityChanged.Subscribe(*this, noteChange);
    inventory.itemMutablePropertyChanged.Subscribe(*this, noteChange);
}

Record Economy::ToRecord() const {
    Record record = unknown_;
    for (const ItemPtr& item : inventory.items()) {
        record.items.push_back(
            {item->definition().key, item->id(), item->quantity(), item->mutableProperties()});
    }
    for (const auto* currency : catalog.GetItems<Currency>()) {
        record.balances.push_back({currency->key, wallet.Get(*currency)});
    }
    record.notes = notes_;
    return record;
}

const std::string* Economy::Note(const std::string& key) const {
    const auto found = notes_.find(key);
    return found != notes_.end() ? &found->second : nullptr;
}

void Economy::SetNote(const std::string& key, std::string text) {
    // An empty text removes the note, which Note() then reports as null.
    if (text.empty()) {
        notes_.erase(key);
    } else {
        notes_.insert_or_assign(key, std::move(text));
    }
    hasUnsavedChanges = true;
}

void Economy::Restore(const Record& saved) {
    notes_ = saved.notes;
    for (const Record::Item& item : saved.items) {
        if (const auto* definition = catalog.Find<InventoryItemDefinition>(item.definitionKey)) {
            Restore(*definition, item);
        } else {
            unknown_.items.push_back(item);
        }
    }
    for (const Record::Balance& balance : saved.balances) {
        if (const auto* currency = catalog.Find<Currency>(balance.currencyKey)) {
            wallet.Set(*currency, balance.balance);
        } else {
            unknown_.balances.push_back(balance);
        }
    }
}

void Economy::Restore(const InventoryItemDefinition& definition, const Record::Item& saved) {
    const ItemPtr item = inventory.Restore(definition, saved.id, saved.quantity);
    for (const auto& [name, value] : saved.mutableProperties) {
        try {
            item->SetMutableProperty(name, value);
        } catch (const std::logic_error& error) {
            Log::Warning(R"(The saved "{}" of "{}" is dropped: {})", name, definition.key,
                         error.what());
        }
    }
}

}  // namespace zidu::economy

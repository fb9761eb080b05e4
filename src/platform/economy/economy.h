#pragma once

#include <optional>

#include "platform/economy/catalog.h"
#include "platform/economy/record.h"
#include "platform/economy/transaction_manager.h"

namespace zidu::economy {

// One player's wallet and inventory over a catalog.
class Economy : private Lifetime {
public:
    // Without a record it is a new player's, with what the catalog starts them on. `store`, if
    // any, outlives this.
    Economy(Catalog entries, const std::optional<Record>& saved, DeviceStore* store = nullptr);

    Record ToRecord() const;

    // A text kept in the record under `key`, or null. Setting one is a change like any other, so
    // the next save of the record holds it; an empty text ends the note.
    const std::string* Note(const std::string& key) const;
    void SetNote(const std::string& key, std::string text);

    const Catalog catalog;
    Wallet wallet;
    Inventory inventory;
    TransactionManager transactions;

    // Set by every change, for whoever saves the record to clear.
    bool hasUnsavedChanges = false;

private:
    void Restore(const Record& saved);
    void Restore(const InventoryItemDefinition& definition, const Record::Item& saved);

    std::map<std::string, std::string> notes_;
    // What the record held and this catalog lacks. It is saved again, for a version that knows it.
    Record unknown_;
};

}  // namespace zidu::economy

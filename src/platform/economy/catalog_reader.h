#pragma once

#include "platform/economy/catalog.h"

namespace zidu::economy {

// Adds the entries of one JSON file, which may refer only to those before them. Throws, naming the
// entry, for whatever is wrong. The file's sections and their fields, all optional but the key:
//
//   tags            the names that entries may carry
//   (every entry)   key, name, tags, properties
//   currencies      initialBalance
//   items           stackable, initialAllocation, mutableProperties
//   stores
//   transactions    stores, payout, and costs or "inAppPurchase": true
//   gameParameters
//
// A cost or a payout is a list of {key: amount}.
void ReadCatalogFile(std::string_view text, Catalog& catalog);

}  // namespace zidu::economy

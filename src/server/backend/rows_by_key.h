#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/store/store.h"

namespace zidu::server {

// A statement that selects `columns`, each named with its table, of the rows of `table` whose `key`
// is one of `keys`, which is not empty: one statement for a batch, on PostgreSQL one exchange with
// the database. It sets the statement's parameters into `keys`; a key may come back more than once.
std::string RowsByKey(Store::Engine engine, std::string_view columns, std::string_view table,
                      std::string_view key, std::vector<Value>& keys);

}  // namespace zidu::server

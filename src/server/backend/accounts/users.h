#pragma once

#include <unordered_set>

#include "protocol/backend/accounts.h"
#include "server/backend/call.h"
#include "server/store/store.h"

namespace zidu::server {

// A user record as the calls give it. Reads the columns that `kUserColumns` lists, from `first`
// on; "online" is whether `online` holds the id.
inline constexpr std::string_view kUserColumns =
    "id, username, display_name, avatar_url, create_ms, update_ms";
api::User UserOf(const Row& row, const std::unordered_set<std::string>& online, size_t first = 0);

// Refuses with "not found" when the user does not exist. `locked` holds the user's row until the
// transaction ends, as QueryLocked does.
void RequireUser(Transaction& transaction, const std::string& userId, bool locked = false);

}  // namespace zidu::server

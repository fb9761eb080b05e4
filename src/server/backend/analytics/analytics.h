#pragma once

#include <cstdint>

#include "server/store/store.h"

namespace zidu::server {

// Deletes the analytics events that came before `beforeMs`, a batch at a time so that no
// transaction holds the writer long. A look through the index finds most often that there are
// none, and writes nothing.
void DeleteOldAnalytics(Store& store, std::int64_t beforeMs);

}  // namespace zidu::server

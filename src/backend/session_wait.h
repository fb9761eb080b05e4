#pragma once

#include <functional>

#include "platform/engine/owner.h"

namespace zidu {

class BackendClient;

// Calls `then` at the first frame at which `client` has a session, unless `owner` has ended by
// then. `client` outlives `owner`.
void WhenSignedIn(const Owner& owner, const BackendClient& client, std::function<void()> then);

}  // namespace zidu

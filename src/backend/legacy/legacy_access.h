#pragma once

#include "backend/legacy/legacy_client.h"
#include "backend/legacy/legacy_components.h"
#include "shell/systems.h"
#include "shell/zidu_app.h"

namespace zidu::legacy {

// The hosted backend's client; whoever runs the adapter registers one.
inline ILegacyClient& Client() { return Service<ILegacyClient>(); }

// The account entity, which the adapter's root group makes when it starts.
inline CoreEntity Account(CoreContext& core) { return core.Holder<Legacy>(); }

inline bool IsSignedIn(CoreContext& core) {
    const CoreEntity account = Account(core);
    return account && account.Has<LegacyAuthenticate>();
}

}  // namespace zidu::legacy

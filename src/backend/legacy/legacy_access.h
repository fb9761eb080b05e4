#pragma once

#include "backend/legacy/legacy_components.h"
#include "backend/legacy/playfab_client.h"
#include "shell/dovrek_app.h"
#include "shell/systems.h"

namespace zidu::legacy {

// The hosted backend's client; whoever runs the adapter registers one.
inline IPlayfabClient& Client() { return Service<IPlayfabClient>(); }

// The account entity, which the adapter's root group makes when it starts.
inline CoreEntity Account(CoreContext& core) { return core.Holder<Playfab>(); }

inline bool IsSignedIn(CoreContext& core) {
    const CoreEntity account = Account(core);
    return account && account.Has<PlayfabAuthenticate>();
}

}  // namespace zidu::legacy

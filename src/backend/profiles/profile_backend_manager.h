#pragma once

#include "platform/engine/singleton.h"
#include "shell/dovrek_app.h"
#include "shell/services/profile_backend.h"
#include "shell/services/save_service.h"

namespace zidu {

// The account's copy of the profile, which other players read.
class NakamaProfileService {
public:
    // Throws BackendFailure when the server refuses or cannot be reached.
    Task SaveProfileAsync(DovrekProfileData profile, bool& saved);
};

// The save file's copy, which nothing reads back.
class LocalProfileService {
public:
    static constexpr SaveKey kDovrekProfile{"DovrekProfile"};

    Task SaveProfileAsync(DovrekProfileData profile, bool& saved);
};

// Saves to the server first and then, whatever the server said, in the save file; only the
// latter decides the result.
class ProfileBackendManager final : public Registered<IProfileBackend>,
                                    public Singleton<ProfileBackendManager> {
public:
    static ProfileBackendManager& Instance() { return instance(); }

    Task SaveProfileAsync(DovrekProfileData profile, bool& saved) override;

private:
    NakamaProfileService server_;
    LocalProfileService local_;
};

}  // namespace zidu

#pragma once

#include "platform/engine/singleton.h"
#include "shell/services/profile_backend.h"
#include "shell/services/save_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The save file's copy, which nothing reads back.
class LocalProfileService {
public:
    static constexpr SaveKey kZiduProfile{"DovrekProfile"};

    Task SaveProfileAsync(ZiduProfileData profile, bool& saved);
};

// Saves on the account first, the copy that other players read, and then, whatever the server
// said, in the save file; only the latter decides the result.
class ProfileBackendManager final : public Registered<IProfileBackend>,
                                    public Singleton<ProfileBackendManager> {
public:
    static ProfileBackendManager& Instance() { return instance(); }

    Task SaveProfileAsync(ZiduProfileData profile, bool& saved) override;

private:
    LocalProfileService local_;
};

}  // namespace zidu

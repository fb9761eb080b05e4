#pragma once

#include "platform/engine/task.h"
#include "shell/profile_data.h"

namespace zidu {

// Where the player's own profile is kept: on the server, and then in the save file.
class IProfileBackend {
public:
    virtual ~IProfileBackend() = default;

    // Await it at once: `saved` is written when it ends. Taken by value, as tasks take them.
    virtual Task SaveProfileAsync(ZiduProfileData profile, bool& saved) = 0;
};

}  // namespace zidu

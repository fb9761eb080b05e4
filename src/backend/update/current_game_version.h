#pragma once

#include "shell/components/update_check.h"
#include "shell/systems.h"

namespace zidu {

// Sets CurrentGameVersion from the build-info asset, once. A build whose number is not an integer
// is a broken build: it is logged and gets no version, and so no update check.
struct CreateCurrentGameVersionSystem : System {
    void Initialize();
};

}  // namespace zidu

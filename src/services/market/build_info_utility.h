#pragma once

#include <optional>
#include <string>

#include "platform/engine/singleton.h"

namespace zidu {

struct BuildInfo {
    std::string Version;
    std::string BuildId;  // an integer
};

// The version record that the build writes into the assets.
class BuildInfoUtility : public Singleton<BuildInfoUtility> {
public:
    // Throws when the asset is broken.
    BuildInfoUtility();

    // None, and a logged error, when the asset is missing.
    static const BuildInfo* Instance();

private:
    std::optional<BuildInfo> info_;
};

}  // namespace zidu

#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"

namespace zidu::legacy {
namespace {

struct CreateLegacyEntitySystem : System {
    void Initialize() { core.Raise<Legacy>(); }
};

struct RegisterSerializePluginSystem : System {
    void Initialize() { core.Replace<LegacySerializerPlugin>(Client().GetPlugin()); }
};

}  // namespace

// A sign-in answer handled early in a frame reaches the title data, the update check and the
// statistics later in the same frame.
Feature LegacyFeature() {
    Feature legacy = Feature::Of<CreateLegacyEntitySystem, RegisterSerializePluginSystem>();
    legacy.Add(LegacyAuthenticateFeature());
    legacy.Add(LegacyTitleDataFeature());
    legacy.Add(ForceOptionalUpdateFeature());
    legacy.Add(LegacyStatisticsFeature());
    return legacy;
}

}  // namespace zidu::legacy

#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"

namespace zidu::legacy {
namespace {

struct CreatePlayfabEntitySystem : System {
    void Initialize() { core.Raise<Playfab>(); }
};

struct RegisterSerializePluginSystem : System {
    void Initialize() { core.Replace<PlayfabSerializerPlugin>(Client().GetPlugin()); }
};

}  // namespace

// A sign-in answer handled early in a frame reaches the title data, the update check and the
// statistics later in the same frame.
Feature PlayfabFeature() {
    Feature playfab = Feature::Of<CreatePlayfabEntitySystem, RegisterSerializePluginSystem>();
    playfab.Add(PlayfabAuthenticateFeature());
    playfab.Add(PlayfabTitleDataFeature());
    playfab.Add(ForceOptionalUpdateFeature());
    playfab.Add(PlayfabStatisticsFeature());
    return playfab;
}

}  // namespace zidu::legacy

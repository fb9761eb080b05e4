#include "backend/backend_features.h"
#include "backend/title_data_features.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

// The sign-in may have made the entity already.
struct InitlizeNakamaSystem : System {
    void Initialize() { core.Raise<Nakama>(); }
};

}  // namespace

Feature NakamaFeature() {
    Feature nakama = Feature::Of<InitlizeNakamaSystem>();
    nakama.Add(NakamaTitleDataFeature());
    nakama.Add(ForceOptionalUpdateFeature());
    return nakama;
}

}  // namespace zidu

#include "backend/backend_features.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

// The sign-in may have made the entity already.
struct InitlizeNakamaSystem : System {
    void Initialize() { core.Raise<Nakama>(); }
};

}  // namespace

Feature NakamaFeature() { return Feature::Of<InitlizeNakamaSystem>(); }

}  // namespace zidu

#include "backend/backend_features.h"
#include "backend/title_data_features.h"
#include "shell/components/backend.h"

namespace zidu {
namespace {

// The sign-in may have made the entity already.
struct InitializeBackendSystem : System {
    void Initialize() { core.Raise<BackendEntity>(); }
};

}  // namespace

Feature BackendFeature() {
    Feature backend = Feature::Of<InitializeBackendSystem>();
    backend.Add(BackendTitleDataFeature());
    backend.Add(ForceOptionalUpdateFeature());
    return backend;
}

}  // namespace zidu

#include "backend/backend_features.h"
#include "backend/title_data_features.h"
#include "shell/components/backend.h"
#include "shell/components/launch.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

// The sign-in may have made the entity already.
struct InitializeBackendSystem : System {
    void Initialize() { core.Raise<BackendEntity>(); }
};

// The sign-in may be turned away before the main scene starts, or while it runs.
template <class Trigger>
struct ShowSignInRefusedSystem : ReactiveSystem<Added<Trigger>> {
    void Execute(typename ReactiveSystem<Added<Trigger>>::Batch) {
        if (this->core.template Has<SignInRefused>()) {
            SendSignal(Signals::ShowCannotSignIn);
        }
    }
};

}  // namespace

Feature BackendFeature() {
    Feature backend = Feature::Of<InitializeBackendSystem, ShowSignInRefusedSystem<GameLaunched>,
                                  ShowSignInRefusedSystem<SignInRefused>>();
    backend.Add(BackendTitleDataFeature());
    backend.Add(ForceOptionalUpdateFeature());
    return backend;
}

}  // namespace zidu

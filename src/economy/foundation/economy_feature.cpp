/*
 * Announces the initialised economy to the foundation world and assembles the economy's systems
 * into one feature. The EconomyInitialized event raised here is what the loader systems react to,
 * including the one that makes an entity for each game parameter.
 */
#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"

namespace zidu {
namespace {

struct InitializedEconomySystem : System {
    void Initialize() {
        auto& init = ZiduEconomyInit::instance();
        // The library may be ready before or after this system starts, so both orders end in
        // Announce: at once, or when the event is raised.
        if (init.IsInitialized()) {
            Announce();
        } else {
            init.onEconomyInitialized.Subscribe(engine.detached, [this] { Announce(); });
        }
    }

    void Announce() {
        foundation.Raise<EconomyInitialized>();
        foundation.Replace<EconomyAllTags>(EconomyLibrary().catalog.tags);
    }
};

struct LoadEconomyGameParameterSystems : LoaderSystem {
    void Execute(Batch) {
        for (const auto* parameter : EconomyLibrary().catalog.GetItems<economy::GameParameter>()) {
            foundation.Create<GameParameter>(parameter).Add<GameParameterKey>(parameter->key);
        }
    }
};

Feature GameParameterFeature() {
    Feature parameters = Feature::Of<LoadEconomyGameParameterSystems>();
    // The loader creates parameters without tags; this row then copies them from the catalog entry
    // that GameParameter points to.
    parameters.AddRow<AddTagSystem<&GameParameter::value>>("AddTagToGameParameterSystem");
    return parameters;
}

}  // namespace

Feature EconomyFeature() {
    Feature all = Feature::Of<InitializedEconomySystem>();
    all.Add(GameParameterFeature());
    all.Add(EconomyCurrencyFeature());
    all.Add(EconomyInventoryItemFeature());
    all.Add(TransactionFeature());
    all.Add(EconomyTimerFeature());
    all.Add(EconomySaveFeature());
    return all;
}

}  // namespace zidu

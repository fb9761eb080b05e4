/*
 * Puts together the Game Foundation feature and tells the world when the library is ready. Its
 * first system raises GameFoundationInitialized and publishes the catalog's tags, and a loader
 * turns the catalog's game parameters into entities with their keys.
 */
#include "economy/economy_features.h"
#include "economy/foundation/foundation_systems.h"

namespace zidu {
namespace {

struct InitializedGameFoundationSystem : System {
    void Initialize() {
        auto& init = DovrekGameFoundationInit::instance();
        if (init.IsInitialized()) {
            Announce();
        } else {
            // Waiting is needed here because Announce reads EconomyLibrary(), which throws until
            // the library exists.
            init.onGameFoundationInitialized.Subscribe(engine.detached, [this] { Announce(); });
        }
    }

    void Announce() {
        foundation.Raise<GameFoundationInitialized>();
        foundation.Replace<GFAllTags>(EconomyLibrary().catalog.tags);
    }
};

struct LoadGFGameParameterSystems : LoaderSystem {
    void Execute(Batch) {
        for (const auto* parameter : EconomyLibrary().catalog.GetItems<economy::GameParameter>()) {
            foundation.Create<GameParameter>(parameter).Add<GameParameterKey>(parameter->key);
        }
    }
};

Feature GameParameterFeature() {
    Feature parameters = Feature::Of<LoadGFGameParameterSystems>();
    // AddTagSystem skips entities that already have Tags, so tags set by other means are not
    // overwritten.
    parameters.AddRow<AddTagSystem<&GameParameter::value>>("AddTagToGameParameterSystem");
    return parameters;
}

}  // namespace

Feature GameFoundationFeature() {
    Feature all = Feature::Of<InitializedGameFoundationSystem>();
    all.Add(GameParameterFeature());
    all.Add(GFCurrencyFeature());
    all.Add(GFInventoryItemFeature());
    all.Add(TransactionFeature());
    all.Add(GameFoundationTimerFeature());
    all.Add(GfSaveFeature());
    return all;
}

}  // namespace zidu

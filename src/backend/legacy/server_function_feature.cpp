/*
 * Turns a request entity into one server function call and puts a successful answer on a new game
 * entity. The request's own error callback, if present, receives failures.
 */
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

struct ExecuteServerFunctionSystem : ReactiveSystem<Added<LegacyExecuteServerFunctionRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyExecuteServerFunctionRequest>(); }
    void Execute(GameEntity request) {
        const auto* onError = request.Find<LegacyErrorCallback>();
        Client().ExecuteServerFunction(
            request.Get<LegacyExecuteServerFunctionRequest>().value,
            [game = &game](const ExecuteServerFunctionResult& result) {
                game->Create<LegacyExecuteServerFunctionResult>(result);
            },
            onError ? onError->value : ErrorHandler());
        // The request can go while the call is still running, because the result callback captures
        // the game context and not the entity.
        request.Raise<GameLegacyDestroyed>();
    }
};

}  // namespace

Feature ServerFunctionFeature() { return Feature::Of<ExecuteServerFunctionSystem>(); }

}  // namespace zidu::legacy

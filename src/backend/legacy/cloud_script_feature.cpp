/*
 * Sends each script request entity to the backend's client and puts the answer into the game world
 * as a new entity.
 */
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

struct ExecuteCloudScriptSystem : ReactiveSystem<Added<PlayfabExecuteCloudScriptRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabExecuteCloudScriptRequest>(); }
    void Execute(GameEntity request) {
        // Optional on the request: without it an empty handler is passed and a failure goes
        // unheard. The handler is copied into the call, so it outlives the request entity.
        const auto* onError = request.Find<PlayfabErrorCallback>();
        Client().ExecuteCloudScript(
            request.Get<PlayfabExecuteCloudScriptRequest>().value,
            [game = &game](const ExecuteCloudScriptResult& result) {
                game->Create<PlayfabExecuteCloudScriptResult>(result);
            },
            onError ? onError->value : ErrorHandler());
        request.Raise<GamePlayfabDestroyed>();
    }
};

}  // namespace

Feature CloudScriptFeature() { return Feature::Of<ExecuteCloudScriptSystem>(); }

}  // namespace zidu::legacy

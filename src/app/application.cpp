#include "app/application.h"

#include "app/composition.h"
#include "app/game_controller.h"
#include "app/loading/scene_controller.h"
#include "platform/ui/stage.h"

namespace zidu {

Application::Application(QQuickWindow& window, const ApplicationOptions& options)
    : engine_(options.engine) {
    const Engine::Scope scope(engine_);
    try {
        CreateServices(*objects_, options);
        auto& controller = objects_->Create<GameController>();
        // Last, so that the views go before anything they use.
        objects_->Create<Stage>(window);
        objects_->Create<SceneController>(
            StartUpTasks(),
            SceneController::MainScene{.build = [&controller] { controller.BuildMainScene(); },
                                       .start = [&controller] { controller.StartGame(); }});
        // While the loading screen shows and its tasks run.
        GameController::PrepareMainScene();
    } catch (...) {
        TearDown();
        throw;
    }
}

Application::~Application() { TearDown(); }

void Application::TearDown() {
    const Engine::Scope scope(engine_);
    engine_.scheduler.CancelAll();
    objects_.reset();
}

}  // namespace zidu

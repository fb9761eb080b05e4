#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/owner.h"
#include "shell/services/loading.h"

namespace zidu {

class LoadingView;

// Shows the loading scene and runs the start-up tasks side by side. Once those that do work are
// done it builds the main scene beneath it, while the loading's own waits still run; once all are
// done it starts the game and takes the loading scene away. It is registered for as long as that
// scene exists.
class SceneController final : public ILoadingSceneController, private Owner {
public:
    using Tasks = std::vector<std::unique_ptr<BaseAsyncTask>>;
    struct MainScene {
        std::function<void()> build;
        std::function<void()> start;
    };

    SceneController(Tasks actionsBeforeLoad, MainScene mainScene);

    void LoginAsGuest() override { UnloadLoadingScene(); }
    void AutomaticLogin() override { UnloadLoadingScene(); }
    void UnloadLoadingScene() override;

private:
    Task Load();
    // Until no task of `running`, but the loading's own waits unless `waits`, is under way.
    Task Awaiting(const std::vector<Tween>& running, bool waits);
    Task ShowingFailure(Task step);
    double Progress() const;
    void HideComplete();

    Tasks actionsBeforeLoad_;
    MainScene mainScene_;
    QPointer<LoadingView> view_;
};

}  // namespace zidu

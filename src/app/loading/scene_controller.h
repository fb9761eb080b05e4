#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/owner.h"
#include "shell/services/loading.h"

namespace zidu {

class LoadingView;

// Shows the loading scene, runs the start-up tasks side by side, loads the main scene beneath it
// and takes the loading scene away. It is registered for as long as that scene exists.
class SceneController final : public ILoadingSceneController, private Owner {
public:
    using Tasks = std::vector<std::unique_ptr<BaseAsyncTask>>;

    SceneController(Tasks actionsBeforeLoad, std::function<void()> loadMainScene);

    void LoginAsGuest() override { UnloadLoadingScene(); }
    void AutomaticLogin() override { UnloadLoadingScene(); }
    void UnloadLoadingScene() override;

private:
    Task Load();
    Task ShowingFailure(Task step);
    double Progress() const;
    void HideComplete();

    Tasks actionsBeforeLoad_;
    std::function<void()> loadMainScene_;
    QPointer<LoadingView> view_;
};

}  // namespace zidu

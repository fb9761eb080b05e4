#pragma once

#include "platform/engine/task.h"

namespace zidu {

// Each of the three hides the loading view.
class ILoadingSceneController {
public:
    virtual ~ILoadingSceneController() = default;
    virtual void LoginAsGuest() = 0;
    virtual void AutomaticLogin() = 0;
    virtual void UnloadLoadingScene() = 0;
};

// Something that the loading screen waits for. What it throws is shown to the player.
class BaseAsyncTask {
public:
    virtual ~BaseAsyncTask() = default;

    virtual Task LoadAction() = 0;
    // A wait that the loading's rules set, which does no work: the main scene is built while it
    // runs.
    virtual bool IsWait() const { return false; }

    int current = 0;
    int max = 1;

protected:
    void IncreaseValue(int n) { current = current + n < max ? current + n : max; }
};

}  // namespace zidu

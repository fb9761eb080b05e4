/*
 * Drives the start from the loading scene to the running game. The constructor shows the view and
 * launches Load, which starts the tasks, builds the main scene between two waits and then hides
 * the view; the end of that hiding triggers HideComplete, which cleans up. The view's failure text
 * doubles as the shared error state: Load checks it after each wait and goes no further once it is
 * set.
 */
#include "app/loading/scene_controller.h"

#include <algorithm>

#include "app/host/heap.h"
#include "app/host/relocations.h"
#include "app/loading/loading_view.h"
#include "platform/engine/assets.h"
#include "platform/ui/stage.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

// Lets the launch frames fill the menu before it is uncovered.
constexpr Seconds kDelayAutomaticLoading = 0.15s;

}  // namespace

SceneController::SceneController(Tasks actionsBeforeLoad, MainScene mainScene)
    : actionsBeforeLoad_(std::move(actionsBeforeLoad)),
      mainScene_(std::move(mainScene)),
      view_(&dynamic_cast<LoadingView&>(
          Stage::instance().LoadScene("Zidu/App/loading/Loading.qml"))) {
    ZiduApp::Services().Register<ILoadingSceneController>(*this);
    view_->InstantShow();
    QObject::connect(view_, &UiView::hideFinished, view_, [this] { HideComplete(); });
    Run(ShowingFailure(Load()));
}

void SceneController::UnloadLoadingScene() { view_->Hide(); }

Task SceneController::Load() {
    std::vector<Tween> running;
    running.reserve(actionsBeforeLoad_.size());
    for (const auto& task : actionsBeforeLoad_) {
        // Wrapped one by one, so that a failing task reports itself and the others run on. The
        // entries keep the order of actionsBeforeLoad_, on which Awaiting's shared index relies.
        running.push_back(Run(ShowingFailure(task->LoadAction())));
    }
    // The first wait passes over tasks whose IsWait is true; the second, after the build, includes
    // them.
    co_await Awaiting(running, false);
    // Stops with the loading scene still up, so that the message stays readable.
    if (!view_->failure().isEmpty()) {
        co_return;
    }
    mainScene_.build();
    co_await Awaiting(running, true);
    if (view_->failure().isEmpty()) {
        view_->set_progress(1);
        mainScene_.start();
        co_await Delay(kDelayAutomaticLoading);
        UnloadLoadingScene();
    }
}

Task SceneController::Awaiting(const std::vector<Tween>& running, bool waits) {
    const auto underWay = [&] {
        for (std::size_t task = 0; task < running.size(); ++task) {
            if (running[task].IsActive() && (waits || !actionsBeforeLoad_[task]->IsWait())) {
                return true;
            }
        }
        return false;
    };
    // Checks once a frame, and returns without yielding when nothing is under way.
    while (underWay()) {
        view_->set_progress(Progress());
        co_await NextFrame();
    }
}

// Turns an exception into text on the view and then completes normally, so a failed task no longer
// counts as active and cannot hold up Awaiting. If several fail, the last message is the one
// shown.
Task SceneController::ShowingFailure(Task step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        Log::Error("The game cannot start: {}", error.what());
        view_->set_failure(error.what());
    }
}

// Sums steps over all tasks, so one with more steps weighs more: 1 of 1 and 1 of 3 give 2 / 4, or
// 0.5. With no steps at all it is 1, which avoids dividing by zero.
double SceneController::Progress() const {
    int progress = 0;
    int max = 0;
    for (const auto& task : actionsBeforeLoad_) {
        progress += task->current;
        max += task->max;
    }
    return max == 0 ? 1 : static_cast<double>(progress) / max;
}

void SceneController::HideComplete() {
    Stage::UnloadScene(*view_);
    ZiduApp::Services().Unregister<ILoadingSceneController>();
    // What the start built and let go of is the most the heap holds.
    ReturnFreeHeap();
    Assets::ReturnPages();
    ReturnRelocationPages();
    Log::Info("The game is ready");
}

}  // namespace zidu

#pragma once

#include "platform/ui/view.h"
#include "shell/contexts.h"

namespace zidu {

// A view that reads and writes the worlds.
class SceneView : public View {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    CoreContext& core() const { return Contexts::instance(engine()).core; }
    FoundationContext& foundation() const { return Contexts::instance(engine()).foundation; }
    GameContext& game() const { return Contexts::instance(engine()).game; }
    UiContext& ui() const { return Contexts::instance(engine()).ui; }
};

// A view that listens to the game world, whose every reset ends all subscriptions to it.
class AnyView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Subscribe to the game world here. It runs when the scene starts, or as the view is made once
    // it has, and again after each reset.
    virtual void CreateAnyView() {}

protected:
    void classBegin() override;
    void componentComplete() override;

private:
    // Made after the scene started, as a view built when first shown is.
    bool late_ = false;
};

}  // namespace zidu

#pragma once

#include <memory>

#include "app/application_options.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_list.h"

class QQuickWindow;

namespace zidu {

// One running game. It owns everything that looks global, so several can share a process.
// Whoever makes it drives it through its engine: frames, pauses and the quit.
class Application {
public:
    // Opens on the loading screen. Throws, with a message for the player, when it cannot start.
    Application(QQuickWindow& window, const ApplicationOptions& options);
    ~Application();

    Engine& engine() { return engine_; }

private:
    void TearDown();

    Engine engine_;
    std::unique_ptr<ObjectList> objects_ = std::make_unique<ObjectList>();
};

}  // namespace zidu

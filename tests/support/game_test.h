#pragma once

#include "support/engine_test.h"
#include "support/harness/client.h"
#include "support/harness/error_log.h"

namespace zidu {

// One device, on which a test launches the whole game. More come from `simulation.AddClient()`.
class GameTest : public testing::Test {
protected:
    CoreContext& core() { return player.contexts().core; }
    FoundationContext& foundation() { return player.contexts().foundation; }
    GameContext& game() { return player.contexts().game; }
    UiContext& ui() { return player.contexts().ui; }

    // Writes "<name>.png" into the folder that ZIDU_SCREENSHOTS names, when it names one.
    void Screenshot(const std::string& name) {
        if (const char* folder = std::getenv("ZIDU_SCREENSHOTS")) {
            player.Screenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    Simulation simulation;
    Client& player = simulation.AddClient();
};

}  // namespace zidu

#pragma once

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

#include "support/engine_test.h"
#include "support/harness/client.h"
#include "support/harness/error_log.h"
#include "support/harness/patience.h"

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

    // Runs frames until `done`, with Qt's event loop between them, for a real server that answers
    // in real time. False when the tests' patience ran out first.
    [[nodiscard]] bool RunOnline(const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !done();) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            simulation.Step();
        }
        return true;
    }

    Simulation simulation;
    Client& player = simulation.AddClient();
};

}  // namespace zidu

#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"

namespace zidu {

class Client;

// Any number of devices under one virtual clock. The same seed gives the same run. One simulation
// exists at a time.
class Simulation {
public:
    static constexpr Seconds kFrame{1.0 / 60};

    explicit Simulation(std::uint64_t seed = 1);
    ~Simulation();

    // A device with an empty data folder, on which the game is not running yet.
    Client& AddClient();

    // Runs frames of every client that is running and not paused.
    void Step(int frames = 1);
    void Wait(Seconds span);
    // False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    Seconds Elapsed() const { return kFrame * frames_; }

    // The application that instance() and the like resolve to between steps.
    void MakeCurrent(Engine* engine);

    // Moving it is time passing without frames.
    const std::shared_ptr<VirtualWallClock> wallClock = std::make_shared<VirtualWallClock>();
    Random random;
    // Before the clients' frames: the place of a virtual network.
    Event<> onStep;

private:
    class AnimationDriver;

    QTemporaryDir folder_;
    std::int64_t frames_ = 0;
    std::unique_ptr<AnimationDriver> animations_;
    std::optional<Engine::Scope> current_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace zidu

/*
 * Steps all devices frame by frame on a virtual clock. Within a frame the wall clock moves first,
 * then onStep's subscribers run, then each client, and QML's animations last.
 */
#include "support/harness/simulation.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <cmath>

#include "support/harness/client.h"

namespace zidu {

// Puts QML's own animations on the virtual clock. Qt counts their time from the driver's last
// start.
class Simulation::AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver() { install(); }

    void Step() {
        if (isRunning()) {
            elapsed_ += kFrame;
            advance();
        }
    }
    qint64 elapsed() const override {
        // Rounds the running sum, not each frame: 60 frames read 1000 ms, where 60 rounded frames
        // of 17 ms would make 1020.
        return std::chrono::round<std::chrono::milliseconds>(elapsed_).count();
    }

protected:
    void start() override {
        elapsed_ = {};
        QAnimationDriver::start();
    }

private:
    Seconds elapsed_{};
};

Simulation::Simulation(std::uint64_t seed)
    : random(seed), animations_(std::make_unique<AnimationDriver>()) {}

Simulation::~Simulation() = default;

Client& Simulation::AddClient() {
    const auto folder = folder_.filePath(QString::number(clients_.size() + 1)).toStdString();
    return *clients_.emplace_back(std::make_unique<Client>(*this, folder));
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ++frames_;
        wallClock->Advance(kFrame);
        onStep.Raise();
        // A client must not be added from within a client's frame, since growing the vector would
        // invalidate this loop.
        for (const auto& client : clients_) {
            client->RunFrame();
        }
        animations_->Step();
    }
}

// Rounded because the quotient can fall just under a whole number of frames.
void Simulation::Wait(Seconds span) { Step(static_cast<int>(std::lround(span / kFrame))); }

bool Simulation::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is checked before the limit, so it is tested at least once, and once more
    // after the last frame.
    for (const Seconds end = Elapsed() + limit; !condition(); Step()) {
        if (Elapsed() >= end) {
            return false;
        }
    }
    return true;
}

void Simulation::MakeCurrent(Engine* engine) {
    // Ends the old scope before another begins; a null engine leaves none current.
    current_.reset();
    if (engine != nullptr) {
        current_.emplace(*engine);
    }
}

}  // namespace zidu

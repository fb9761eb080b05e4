/*
 * Runs one game's frames and its pause and quit transitions. A frame advances the clock, delivers
 * posted callbacks, raises the phase events with the scheduler after the first, and saves the
 * preferences last. RunFrame(), SetPaused() and Quit() make this engine current while listeners
 * run, so code they call finds it through Current().
 */
#include "platform/engine/engine.h"

#include <stdexcept>

namespace zidu {

Engine::Engine(const EngineOptions& options)
    : wallClock_(options.wallClock),
      assets(options.assetOverrides),
      dataFolder(options.dataFolder, options.durability),
      keepsPaintings(options.keepsPaintings),
      preferences(dataFolder),
      clock(*wallClock_),
      random(options.seed),
      scheduler(clock) {}

Engine::~Engine() {
    const Scope scope(*this);
    scheduler.CancelAll();
}

Engine& Engine::ThrowNoEngine() { throw std::logic_error("No application is current"); }

void Engine::RunFrame(Seconds delta) {
    if (paused_ || quitting_) {
        return;
    }
    const Scope scope(*this);
    clock.BeginFrame(delta);
    DeliverMail();
    onReceive.RaiseLoggingFailures("Receiving");
    scheduler.Update();
    onUpdate.RaiseLoggingFailures("Update");
    onLateUpdate.RaiseLoggingFailures("Late update");
    onFlush.RaiseLoggingFailures("Flush");
    preferences.Save();
}

void Engine::Post(Lifetime::Token owner, std::function<void()> callback) {
    const std::scoped_lock lock(mailMutex_);
    mail_.push_back({std::move(owner), std::move(callback)});
}

void Engine::DeliverMail() {
    std::vector<Letter> letters;
    {
        // The letters are taken under the lock but run outside it, so a callback may call Post()
        // without a deadlock. What it posts waits for the next frame.
        const std::scoped_lock lock(mailMutex_);
        letters.swap(mail_);
    }
    for (const Letter& letter : letters) {
        if (!letter.owner.expired()) {
            LogFailure("Callback", letter.callback);
        }
    }
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_ || quitting_) {
        return;
    }
    const Scope scope(*this);
    paused_ = paused;
    clock.Interrupt();
    onPauseChanged.RaiseLoggingFailures(paused ? "Pausing" : "Resuming", paused);
    onFlush.RaiseLoggingFailures("Flush");
    preferences.Save();
}

void Engine::Quit() {
    // Set before the events are raised, so a listener that calls Quit() again returns at once, and
    // no later frame or pause runs.
    if (std::exchange(quitting_, true)) {
        return;
    }
    const Scope scope(*this);
    onQuitting.RaiseLoggingFailures("Quitting");
    onQuit.RaiseLoggingFailures("Quitting");
    onFlush.RaiseLoggingFailures("Flush");
    preferences.Save();
}

void*& Engine::Instance(size_t slot) {
    if (slot >= instances_.size()) {
        // Growing may move the vector, so a reference from an earlier call holds only until a
        // higher slot is asked for. New slots start as null.
        instances_.resize(slot + 1);
    }
    return instances_[slot];
}

}  // namespace zidu

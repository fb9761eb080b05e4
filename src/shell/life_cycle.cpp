/*
 * Turns the engine's pause and quit notifications into events, keeping the pause on record in the
 * preferences so that it outlasts the run. It also passes on requests to quit and runs the check
 * of the connection.
 */
#include "shell/life_cycle.h"

namespace zidu {

PauseRecorder::PauseRecorder(PreferenceKey pauseKey, Event<>& paused, Event<>& resumed) {
    Engine& engine = Engine::Current();
    Preferences& preferences = engine.preferences;
    // Copies the key, a parameter that is gone by the time the lambda runs.
    const auto pauseAction = [&, pauseKey] {
        preferences.SetString(pauseKey, "1");
        paused.Raise();
    };
    const auto resumeAction = [&, pauseKey] {
        if (preferences.GetString(pauseKey) == "1") {
            // Cleared before raising, so that a second resume without a new pause raises nothing.
            preferences.SetString(pauseKey, "0");
            resumed.Raise();
        }
    };
    engine.onPauseChanged.Subscribe(
        *this, [=](bool isPaused) { isPaused ? pauseAction() : resumeAction(); });
    engine.onQuitting.Subscribe(*this, pauseAction);
    // Takes back the pause that quitting recorded, so that the next start does not raise a resume
    // for it.
    engine.onQuit.Subscribe(*this, [&, pauseKey] { preferences.SetString(pauseKey, "0"); });

    // A run that was killed in the background left its pause on record.
    After(Seconds::zero(), resumeAction);
}

void ZiduLifeCycleService::ApplicationQuit() { AppLifeCycleService::ApplicationQuit(); }

void AppLifeCycleService::ApplicationQuit() { Engine::Current().onQuitRequested.Raise(); }

void AppLifeCycleService::CheckInternetConnection(std::function<void(bool)> callback,
                                                  Seconds timeout) {
    checks_.Run(CheckInternet(std::move(callback), timeout));
}

// Takes its arguments by value, because the coroutine still uses them after its caller has gone
// on.
Task AppLifeCycleService::CheckInternet(std::function<void(bool)> callback, Seconds timeout) {
    co_await Delay(0.1s);
    bool reachable = false;
    co_await Ask(*probe_, timeout, reachable);
    callback(reachable);
}

}  // namespace zidu

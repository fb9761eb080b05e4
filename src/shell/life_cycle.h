#pragma once

#include "platform/devices/reachability_probe.h"
#include "platform/engine/singleton.h"
#include "shell/zidu_app.h"

namespace zidu {

class IZiduLifeCycleService {
public:
    virtual ~IZiduLifeCycleService() = default;
    virtual void ApplicationQuit() = 0;

    Event<> onApplicationPause;
    Event<> onApplicationResume;
};

// Turns the engine's notifications into a pause event, which a quit raises too, and a resume event
// that follows only a recorded pause.
class PauseRecorder : private Owner {
public:
    PauseRecorder(PreferenceKey pauseKey, Event<>& paused, Event<>& resumed);
};

// For the economy's timers and the notifications.
class ZiduLifeCycleService final : public Registered<IZiduLifeCycleService> {
public:
    void ApplicationQuit() override;

private:
    PauseRecorder recorder_{PreferenceKey("ZiduLifeCycleServiceKey"), onApplicationPause,
                            onApplicationResume};
};

// For the match.
class AppLifeCycleService : public Singleton<AppLifeCycleService> {
public:
    explicit AppLifeCycleService(std::shared_ptr<ReachabilityProbe> probe)
        : probe_(std::move(probe)) {}

    static void ApplicationQuit();
    // Whether the game's server answers in time. Reports exactly once, in a later frame.
    void CheckInternetConnection(std::function<void(bool)> callback, Seconds timeout = 10s);

    Event<> onApplicationPause;
    Event<> onApplicationResume;

private:
    Task CheckInternet(std::function<void(bool)> callback, Seconds timeout);

    std::shared_ptr<ReachabilityProbe> probe_;
    Owner checks_;
    PauseRecorder recorder_{PreferenceKey("pauseKey"), onApplicationPause, onApplicationResume};
};

}  // namespace zidu

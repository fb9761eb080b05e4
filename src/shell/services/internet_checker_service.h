#pragma once

#include "platform/engine/task.h"
#include "shell/zidu_app.h"

namespace zidu {

// Whether the internet really answers, not only whether a network is attached.
class IInternetChecker {
public:
    virtual ~IInternetChecker() = default;

    // The last known status, false at first. Starts no check.
    virtual bool IsConnected() const = 0;
    // The interval while the status is steady. One that is not above zero is ignored.
    virtual void SetCheckInterval(Seconds newInterval) = 0;
    // Await it at once: `connected` is written when it ends.
    virtual Task ForceCheckNowAsync(bool& connected) = 0;

    Event<bool> onInternetStatusChanged;
};

struct InternetCheckerCreator {
    static IInternetChecker& Instance() { return Service<IInternetChecker>(); }
};

}  // namespace zidu

#pragma once

#include <optional>
#include <string>

#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "shell/contexts.h"

namespace zidu::legacy {

// Keeps the device's push token for the adapter's sign-in; without the account entity it only keeps
// the token. The game builds none: whoever runs the adapter makes it before the notifications
// start.
class LegacyService : public Singleton<LegacyService>, private Owner {
public:
    // Listens to the notification service when one is registered; otherwise to nothing, ever.
    LegacyService();

    void OnPushTokenReceived(const std::string& token);

    std::optional<std::string> pushNotificationToken;

private:
    WorldAccess worlds_;
};

}  // namespace zidu::legacy

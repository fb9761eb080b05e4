#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "shell/profile_data.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// The signed-in player and the other players' public profiles on the backend. Await each call at
// once: `result` is written when it ends.
class IAccounts {
public:
    virtual ~IAccounts() = default;

    // The signed-in player's user id; before a sign-in, one that no record carries.
    virtual std::string PlayerId() const = 0;
    // A player's avatar URL, which holds the profile; none for a user that does not exist. The
    // player's own is read from the server every time, another's once a run.
    virtual Task AvatarUrl(std::string userId,
                           BackendOutcome<std::optional<std::string>>& result) = 0;
    // The same for several players at once, each of them read once a run.
    virtual Task AvatarUrls(
        std::vector<std::string> userIds,
        BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) = 0;
    // Keeps the player's profile on the account, as the avatar URL that others read, with its
    // names as the account's.
    virtual Task SaveProfile(ZiduProfileData profile, BackendOutcome<Done>& result) = 0;
};

}  // namespace zidu

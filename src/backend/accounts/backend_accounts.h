#pragma once

#include <map>
#include <string>

#include "backend/game_backend.h"
#include "shell/services/accounts.h"
#include "shell/zidu_app.h"

namespace zidu {

// The signed-in player and the profiles of others, as the game's backend keeps them.
class BackendAccounts final : public Registered<IAccounts> {
public:
    explicit BackendAccounts(GameBackend& backend) : backend_(backend) {}

    std::string PlayerId() const override { return backend_.UserId(); }
    Task AvatarUrl(std::string userId, BackendOutcome<std::optional<std::string>>& result) override;
    Task AvatarUrls(
        std::vector<std::string> userIds,
        BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) override;
    Task SaveProfile(ZiduProfileData profile, BackendOutcome<Done>& result) override;

private:
    GameBackend& backend_;
    // User id to avatar URL, of every player read this run.
    std::map<std::string, std::string> avatarUrls_;
};

}  // namespace zidu

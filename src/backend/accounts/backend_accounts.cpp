/*
 * Answers profile questions from avatarUrls_, a map by user id, and asks the backend for what that
 * lacks. Both reads and SaveProfile fill the map and nothing removes an entry, so a profile once
 * read can stay as it was for the rest of the run.
 */
#include "backend/accounts/backend_accounts.h"

#include <algorithm>

#include "protocol/backend/accounts.h"

namespace zidu {

Task BackendAccounts::AvatarUrl(std::string userId,
                                BackendOutcome<std::optional<std::string>>& result) {
    co_await Outcome(result, [&](std::optional<std::string>& url) -> Task {
        // The player's own id skips the map here and is asked for each time; another player's is
        // asked for until it has been found once.
        if (userId != backend_.UserId()) {
            if (const auto known = avatarUrls_.find(userId); known != avatarUrls_.end()) {
                url = known->second;
                co_return;
            }
        }
        api::Users found;
        co_await Asked(backend_.RequireClient(), api::GetUsers{{userId}}, found);
        // An id the server does not know leaves url unassigned and the map unchanged, so the next
        // call asks again.
        if (!found.users.empty()) {
            url = avatarUrls_[userId] = found.users.front().avatarUrl;
        }
    });
}

Task BackendAccounts::AvatarUrls(
    std::vector<std::string> userIds,
    BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) {
    co_await Outcome(result, [&](std::map<std::string, std::optional<std::string>>& urls) -> Task {
        std::vector<std::string> missing;
        for (const std::string& id : userIds) {
            // For the ids a, b, a with b already known, missing holds a single a. The player's own
            // id gets no exception here, unlike in AvatarUrl.
            if (!avatarUrls_.contains(id) && std::ranges::find(missing, id) == missing.end()) {
                missing.push_back(id);
            }
        }
        if (!missing.empty()) {
            api::Users found;
            co_await Asked(backend_.RequireClient(), api::GetUsers{std::move(missing)}, found);
            for (const api::User& user : found.users) {
                avatarUrls_[user.id] = user.avatarUrl;
            }
        }
        for (const std::string& id : userIds) {
            const auto known = avatarUrls_.find(id);
            // Each requested id gets an entry, with nullopt for one that is still unknown after
            // the request.
            urls[id] = known == avatarUrls_.end() ? std::nullopt : std::optional(known->second);
        }
    });
}

Task BackendAccounts::SaveProfile(ZiduProfileData profile, BackendOutcome<Done>& result) {
    co_await Outcome(result, [&](Done&) -> Task {
        // The account's name is the game's, as its boards and clans are.
        std::string userName = profile.userName.value_or("");
        if (!backend_.IsPrefixGameId(userName)) {
            userName = backend_.PrefixGameId(userName);
        }
        // The account's avatar URL field carries the whole profile as a string. It is copied into
        // the request because the map takes it afterwards.
        std::string saved = profile.ToString();
        api::Nothing accepted;
        co_await Asked(backend_.RequireClient(),
                       api::UpdateAccount{.username = std::move(userName),
                                          .displayName = profile.displayName.value_or(""),
                                          .avatarUrl = saved},
                       accepted);
        // The player's own rows read their new name at once, from the profiles kept this run.
        avatarUrls_[backend_.UserId()] = std::move(saved);
    });
}

}  // namespace zidu

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "shell/config/leaderboard_config.h"
#include "shell/contexts.h"
#include "shell/services/boards.h"

namespace zidu {

class LeaderboardContainerView;
class LeaderboardTimerView;

// The way of the menus, the views and the end of a match to the trophy boards of the backend.
// Make it before the board views, which register with it.
class LeaderboardService : public Singleton<LeaderboardService>,
                           private Owner,
                           private WorldAccess {
public:
    explicit LeaderboardService(std::optional<::zidu::LeaderboardConfig> config = std::nullopt);

    // Lists every public board, then refuses for the cooldown; a refused request is dropped.
    void RequestLeaderboards();
    void StartLeaderboardCooldown();
    void RefreshLeaderboardCooldown();
    void HideAllLeaderboardTooltips();
    static std::string GetLeaderboardTimerName(std::string_view leaderboardName);
    void CheckExpiryDateOnLoad();

    // The trophy change of a match on that map; 0 for a map without a row.
    int GetTrophyDelta(std::string_view mapID, bool isWin) const;
    // Sends the change to the board and returns at once; nothing waits for the outcome.
    void UpdateLeaderboard(LeaderboardNames statisticsName, int value);

    // The board's countdown has reached zero: lists that board again, past the cooldown, once
    // per period, so that the countdown follows the period that has begun.
    void ListAgainAfterItsPeriod(std::string leaderboardName);

    // Raises the period check of the board, a frame later.
    void CheckLeaderboardExpiryTime(std::string leaderboardName);

    // The prize of the record's rank on that board, if its table has one.
    std::optional<EconomyVirtualTransaction> GetTransactionFromRecord(
        const BoardRecord& record, std::string_view leaderboardName) const;
    // Grants and shows the prize of the record's period, unless that period has been paid.
    void GrantAndShowLeaderboardReward(const BoardRecordRef& record,
                                       const std::string& leaderboardName);
    void SaveLeaderboardExpiryOnPrefs(std::string leaderboardName, std::string expiryTimeUnix);
    // Forgets the board's remembered period end; with `onlyExpiry`, only while it is that one.
    void DeleteLeaderboardExpiryFromPrefs(std::string leaderboardName, std::string onlyExpiry = {});
    // Queues the prize of an ended period for the prize popup, once.
    void AddLeaderboardPopUpViewCache(const BoardRecordRef& record, std::string leaderboardName);

    // Whether the prize of that board's period has been paid; and marking it so, in the save
    // file, so that a restart does not pay it again.
    bool IsPrizePaid(std::string_view leaderboardName, std::string_view expiryUnix) const;
    void MarkPrizePaid(std::string_view leaderboardName, std::string_view expiryUnix);

    const LeaderboardConfigInstance* ConfigOf(std::string_view statisticsName) const;

    bool canRefresh = true;
    int leaderboardRefreshCooldown = 60;  // seconds of game time
    ::zidu::LeaderboardConfig leaderboardConfig;
    std::vector<LeaderboardContainerView*> leaderboardContainers;
    std::vector<LeaderboardTimerView*> leaderboardTimerViews;

private:
    Task Submit(LeaderboardConfigInstance board, int value);

    // Per board, the period end after which it was last listed again.
    std::map<std::string, std::string, std::less<>> periodsListedAgain_;
};

// A record's period end as Unix seconds in decimal text; none when it has no period or does not
// parse.
std::optional<std::string> ExpiryUnixText(const BoardRecord& record);
std::optional<std::string> ExpiryUnixText(const std::string& expiryTime);

}  // namespace zidu

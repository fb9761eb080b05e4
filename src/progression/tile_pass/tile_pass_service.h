#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/task.h"
#include "progression/tile_pass/tile_pass_calendar.h"
#include "shell/contexts.h"
#include "shell/services/save_service.h"

namespace zidu {

struct TilePassConfigSO {
    TilePassCalendar calendar;
    // The lowest level, counted from 0, at which a season may start.
    int TilePassStartLevel = 3;
    std::string PropertyItemKeyForLastChanceSprite = "icon";
};

// The names under which the pass keeps its state in the save file; each is an integer.
namespace TilePassPrefKeys {
inline constexpr SaveKey TilePassCycle{"TilePassCycle"};
inline constexpr SaveKey TilePassNextRewardIndex{"TilePassNextRewardIndex"};
inline constexpr SaveKey ShowTilePassStart{"ShowTilePassStart"};
inline constexpr SaveKey TilePassEndRewards{"TilePassEndRewards"};
inline constexpr SaveKey TilePassLastGivenReward{"TilePassLastGivenReward"};
inline constexpr SaveKey TilePassVIPActive{"TilePassVIPActive"};
inline constexpr SaveKey TilePassSuperVIPActive{"TilePassSuperVIPActive"};
inline constexpr SaveKey TilePassNotificationNextRewardIndex{"TilePassNotificationNextRewardIndex"};
inline constexpr SaveKey TilePassNotificationFuelCount{"TilePassNotificationFuelCount"};
}  // namespace TilePassPrefKeys

class TilePassService : public Singleton<TilePassService>, private WorldAccess {
public:
    TilePassService();

    // Fuel won in a match, whether or not a season runs.
    void AddTilePass(int fuel);
    // The level counts from 0.
    void RequestStartTilePass(int currentLevel);
    void RequestLoadStartTilePass();
    // Ends the season: every key, flag, tile and count of it goes back to a new player's.
    void ResetTilePassStateToStart();
    // Offers the last chance a second later, unless the game closes first.
    void ShowTilePassFinished();
    // The player comes back from a match, which was won if TilePassWinGame came first.
    void TilePassWinGame();
    void CloseGame();
    void TilePassClickClaimAll();
    void TilePassClickOnboardingClaim();
    void BuyVIP();
    void BuySuperVIP();

    TilePassDay Today() const;
    LocalTime CurrentDateTime() const;
    int TrackLength() const { return static_cast<int>(TilePassFreeRewardTransactions.size()); }

    const TilePassConfigSO Config;
    // Entry i is the reward of tile i, on its lane.
    const std::vector<std::string> TilePassFreeRewardTransactions;
    const std::vector<std::string> TilePassVIPRewardTransactions;
    // Entry k moves the plane from tile k to tile k + 1.
    const std::vector<std::string> TilePassFuelTransactions;
    const std::string TilePassTransaction;
    const std::string TilePassVIPTransaction;
    const std::string TilePassSuperVIPTransaction;
    const std::string TilePassLastChanceTransaction;
};

// The transaction of that key that the pass's store sells; none when the catalog has no such.
FoundationEntity PassTransaction(FoundationContext& foundation, std::string_view key);

}  // namespace zidu

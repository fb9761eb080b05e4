#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/task.h"
#include "progression/tile_pass/tile_pass_calendar.h"
#include "shell/contexts.h"
#include "shell/services/save_service.h"

namespace zidu {

struct TilePassConfig {
    TilePassCalendar calendar;
    // The lowest level, counted from 0, at which a season may start.
    int tilePassStartLevel = 3;
    std::string propertyItemKeyForLastChanceSprite = "icon";
};

// The names under which the pass keeps its state in the save file; each is an integer.
namespace TilePassPrefKeys {
inline constexpr SaveKey TilePassCycle{"TilePassCycle"};
inline constexpr SaveKey TilePassNextRewardIndex{"TilePassNextRewardIndex"};
inline constexpr SaveKey ShowTilePassStart{"ShowTilePassStart"};
// A season ends only while it is 0, which is all that is ever stored.
inline constexpr SaveKey ShowTilePassFinish{"ShowTilePassFinish"};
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

    // Makes the rows of the track under the screen's reward parent, binds them to the tiles and
    // tells that they exist. Rows made for an earlier season are bound to this one's instead.
    Task InstantiateTilePassRewards();
    // One row from its template, under `parent`.
    Task InstantiateTilePassReward(QPointer<QQuickItem> parent, QPointer<QQuickItem>& row);

    TilePassDay Today() const;
    // The local clock, moved by tempAddToCurrentDate whole days.
    LocalTime CurrentDateTime() const;
    int TrackLength() const { return static_cast<int>(tilePassFreeRewardTransactions.size()); }

    const TilePassConfig config;
    // Entry i is the reward of tile i, on its lane.
    const std::vector<std::string> tilePassFreeRewardTransactions;
    const std::vector<std::string> tilePassVipRewardTransactions;
    // Entry k moves the plane from tile k to tile k + 1.
    const std::vector<std::string> tilePassFuelTransactions;
    const std::string tilePassTransaction;
    const std::string tilePassVipTransaction;
    const std::string tilePassSuperVipTransaction;
    const std::string tilePassLastChanceTransaction;
    // The templates of a row of the track and of the room after its last row, as files of a QML
    // module.
    std::string tilePassRewardTemplate = "Zidu/Progression/tile_pass/TilePassRow.qml";
    std::string tilePassRewardSpace = "Zidu/Progression/tile_pass/TilePassRewardSpace.qml";
    // The view name of the pass's screen.
    const std::string main = "TilePass";

    // Writes why a start or a load was refused to the log.
    bool isDebug = false;
    // Whole days added to the pass's clock, to try a date; 0 in play.
    int tempAddToCurrentDate = 0;

private:
    // Tells why a start or a load did not happen, when asked to.
    void Refuse(std::string_view why) const;
    Task Make(std::string file, QPointer<QQuickItem> parent, QVariantMap properties,
              QPointer<QQuickItem>& made);

    std::map<std::string, std::unique_ptr<QQmlComponent>> templates_;
};

// The transaction of that key that the pass's store sells; none when the catalog has no such.
FoundationEntity PassTransaction(FoundationContext& foundation, std::string_view key);

}  // namespace zidu

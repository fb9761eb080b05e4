/*
 * Pays the local player once when EndMatch appears in the core world. The team that won is
 * compared with the player's own, and the result selects the transaction key, the XP, the trophies
 * and, for a win, the tile pass. MatchPaid goes onto the ended match first and marks it as paid.
 */
#include "match/flow/flow_features.h"
#include "match/maps/maps.h"
#include "progression/levels/level_up_service.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/levels.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/local_settings.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"
#include "social/boards/match_gains.h"

namespace zidu {
namespace {

// Each client pays its own player, whatever the mode.
struct GiveTheWinnerMapPrizeSystem : ReactiveSystem<Added<EndMatch>> {
    // An EndMatch that is set again on the same entity must not pay twice.
    bool Filter(Entity end) { return !end.Has<MatchPaid>(); }

    void Execute(Entity end) {
        LevelUpService& levels = LevelUpService::instance();
        // Read before this match's XP is added: what is still missing to the maximum, never below
        // 0. With a maximum of 1000, a total of 940 gives 60 and a total of 1200 gives 0.
        end.Add<MatchPaid>(std::max(0, levels.GetGameMaxXp() - core.Get<LumTotalXp>().value));
        // Without the room's name, CreateReconnectComponentSystem offers no return to this match
        // at the next launch.
        engine.preferences.DeleteKey(LocalSetting::LastRoomName);
        engine.preferences.DeleteKey(LocalSetting::OfflineRoomProperties);

        const CoreEntity map = SelectedMapEntity();
        const MapTransactionKeys& keys = map.Get<MapTransactionKeys>();
        const bool won = end.Get<EndMatch>().valueWinnerTeam == core.Get<SelfPlayerTeam>().value;
        const MatchGains gains = GainsOfThisMatch(won);
        if (won) {
            EconomyServices::TransactionService().PurchaseTransaction(keys.rewardKey);
            levels.IncreaseXp(gains.xp);
            TilePassService& pass = TilePassService::instance();
            pass.AddTilePass(map.Get<MapTilePassReward>().value);
            pass.TilePassWinGame();
        } else {
            levels.IncreaseXp(gains.xp);
            EconomyServices::TransactionService().PurchaseTransaction(keys.loseKey);
        }
        // Spared trophies leave all three boards untouched, after a win as after a loss.
        if (!gains.trophiesSpared) {
            for (const LeaderboardNames board :
                 {LeaderboardNames::weekly, LeaderboardNames::monthly, LeaderboardNames::global}) {
                LeaderboardService::instance().UpdateLeaderboard(board, gains.trophies);
            }
        }
    }
};

}  // namespace

Feature PayoutFeature() { return Feature::Of<GiveTheWinnerMapPrizeSystem>(); }

}  // namespace zidu

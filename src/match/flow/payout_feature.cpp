#include "match/flow/flow_features.h"
#include "match/maps/maps.h"
#include "progression/levels/level_up_service.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/boosters.h"
#include "shell/components/levels.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/local_settings.h"
#include "shell/services/economy_services.h"
#include "social/boards/leaderboard_service.h"

namespace zidu {
namespace {

// Each client pays its own player, whatever the mode.
struct GiveTheWinnerMapPrizeSystem : ReactiveSystem<Added<EndMatch>> {
    bool Filter(Entity end) { return !end.Has<MatchPaid>(); }

    void Execute(Entity end) {
        LevelUpService& levels = LevelUpService::instance();
        end.Add<MatchPaid>(std::max(0, levels.GetGameMaxXp() - core.Get<LUM_TotalXp>().Value));
        engine.preferences.DeleteKey(LocalSetting::LastRoomName);
        engine.preferences.DeleteKey(LocalSetting::OfflineRoomProperties);

        const CoreEntity map = SelectedMapEntity();
        const int mapId = map.Get<Map>().value;
        const MapTransactionKeys& keys = map.Get<MapTransactionKeys>();
        const bool won = end.Get<EndMatch>().value_winnerTeam == core.Get<SelfPlayerTeam>().value;
        if (won) {
            EconomyServices::TransactionService().PurchaseTransaction(keys.RewardKey);
            levels.IncreaseXpWithId(mapId, core.Has<XpBoosterSelected>() ? 2.0F : 1.0F);
            TilePassService& pass = TilePassService::instance();
            pass.AddTilePass(map.Get<MapTilePassReward>().value);
            pass.TilePassWinGame();
        } else {
            levels.IncreaseXpWithIdWhenLoss(mapId);
            EconomyServices::TransactionService().PurchaseTransaction(keys.LoseKey);
        }
        // The trophy booster spares a defeat's trophies.
        if (won || !core.Has<TrophyBoosterSelected>()) {
            LeaderboardService& boards = LeaderboardService::instance();
            const int delta = boards.GetTrophyDelta(std::to_string(mapId), won);
            for (const LeaderboardNames board :
                 {LeaderboardNames::weekly, LeaderboardNames::monthly, LeaderboardNames::global}) {
                boards.UpdateLeaderboard(board, delta);
            }
        }
    }
};

}  // namespace

Feature PayoutFeature() { return Feature::Of<GiveTheWinnerMapPrizeSystem>(); }

}  // namespace zidu

// The tile pass: its on-boarding, the menu's entry, its track with its pop-ups, the sale of the
// paid passes and the last chance after a season.
#include "progression/tile_pass/tile_pass_service.h"
#include "screens/visits.h"
#include "shell/components/transactions.h"
#include "shell/services/economy_services.h"
#include "shell/services/transaction_service.h"

namespace zidu::screens {
namespace {

TilePassService& Pass(Client& player) { return TilePassService::instance(player.engine()); }

// What the store reports once the VIP pass is paid for.
void VipBought(Client& player) {
    const Engine::Scope scope(player.engine());
    const auto* bought =
        EconomyServices::TransactionService().GetTransaction<economy::IAPTransaction>(
            Pass(player).tilePassVipTransaction);
    if (bought == nullptr) {
        throw std::runtime_error("The catalog has no VIP pass");
    }
    Contexts::instance(player.engine())
        .foundation.Create<OnIAPTransactionPurchaseSuccess>(bought)
        .Replace<Payout>(bought->payout)
        .Replace<Tags>(bought->tags);
}

}  // namespace

VisitKind TilePassVisit() {
    return {"pass",
            {
                {"tile_pass_onboarding",
                 [](Visit& visit) {
                     using namespace std::chrono;
                     // 1 March at 16:00 falls inside a season, ten days after its start.
                     visit.simulation.wallClock->now =
                         UtcTime(sys_days(2026y / 3 / 1).time_since_epoch() + 16h);
                     visit.Launch();
                     {
                         const Engine::Scope scope(visit.player.engine());
                         EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
                     }
                     // The season's start opens the screen over the menu only, which a change of
                     // language leaves.
                     visit.Wait(0.5s);
                     if (!visit.player.Shows("TilePass")) {
                         visit.Tap("MainMenu.tilePass");
                     }
                     visit.Await("TilePassOnBoarding", 30s, 1.5s);
                 }},
                // A won match, and the way back to the menu, whose entry takes in the fuel and
                // shows the rewards waiting on its badge.
                {"main_menu_season",
                 [](Visit& visit) {
                     Client& player = visit.player;
                     visit.Tap("TilePassOnBoarding.claim");
                     visit.Wait(2s);
                     player.PressBack();
                     visit.Wait(0.5s);
                     {
                         const Engine::Scope scope(player.engine());
                         Pass(player).AddTilePass(6);
                         Pass(player).TilePassWinGame();
                         Pass(player).CloseGame();
                     }
                     visit.Wait(1.5s);
                 }},
                // Steps are bought while the screen shows.
                TapTo("tile_pass", "MainMenu.tilePass", 5s),
                // A tile ahead of the plane, which the track shows above it.
                TapTo("tile_pass_reward_popup", "TilePass.free.4.reward", 0.5s),
                TapTo("tile_pass_vip_shop", "TilePass.vipShop", 0.6s),
                {"tile_pass_vip_popup",
                 [](Visit& visit) {
                     visit.player.PressBack();
                     VipBought(visit.player);
                     visit.Wait(1s);
                     // The tiles passed lie below the plane, where a drag brings them.
                     visit.player.Drag("TilePass.track", {0, -1500});
                     visit.Wait(2s);
                     visit.Tap("TilePass.free.1.claim");
                     visit.Tap("TilePass.vip.1.claim");
                     visit.Wait(1.5s);
                     visit.Tap("TilePass.vip.1.reward");
                     visit.Wait(0.5s);
                 }},
                // A later start finds the season over, and offers the last chance a second after.
                {"tile_pass_last_chance",
                 [](Visit& visit) {
                     using namespace std::chrono;
                     visit.player.Quit();
                     visit.simulation.wallClock->now =
                         UtcTime(sys_days(2026y / 6 / 1).time_since_epoch() + 12h);
                     visit.Launch();
                     visit.Await("TilePassLastChance", 30s, 1s);
                 }},
            }};
}

}  // namespace zidu::screens

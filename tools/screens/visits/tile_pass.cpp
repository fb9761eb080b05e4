// The tile pass: its on-boarding, its track and its sale of the paid passes.
#include "progression/tile_pass/tile_pass_service.h"
#include "screens/visits.h"
#include "shell/services/gf_service.h"

namespace zidu::screens {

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
                         GFService::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
                     }
                     // The season's start opens the screen over the menu only, which a change of
                     // language leaves.
                     visit.Wait(0.5s);
                     if (!visit.player.Shows("TilePass")) {
                         visit.Tap("MainMenu.tilePass");
                     }
                     visit.Await("TilePassOnBoarding", 30s, 1.5s);
                 }},
                // The menu's entry, with rewards waiting on its badge.
                {"main_menu_season",
                 [](Visit& visit) {
                     visit.Tap("TilePassOnBoarding.claim");
                     visit.Wait(2s);
                     {
                         const Engine::Scope scope(visit.player.engine());
                         TilePassService::instance(visit.player.engine()).AddTilePass(6);
                     }
                     visit.player.PressBack();
                     visit.Wait(1s);
                 }},
                // Steps are bought while the screen shows, so it is opened afresh.
                {"tile_pass",
                 [](Visit& visit) {
                     visit.Tap("MainMenu.tilePass");
                     visit.Wait(5s);
                 }},
                TapTo("tile_pass_vip_shop", "TilePass.vipShop", 0.6s),
            }};
}

}  // namespace zidu::screens

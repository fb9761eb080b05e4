// The main menu, its bars and popups, the shop and the profile; the daily gift; the notices that
// come unasked, a refused sign-in among them; the update check.
#include "backend/title_data_features.h"
#include "screens/online.h"
#include "screens/visits.h"
#include "shell/services/economy_services.h"
#include "shell/services/reward_view.h"
#include "support/harness/online_setup.h"

namespace zidu::screens {
namespace {

// In the order of the shop's tabs.
const std::vector<std::string> kShopTabs{"shop_backs",    "shop_avatars", "shop_frames",
                                         "shop_tables",   "shop_emotes",  "shop_phrases",
                                         "shop_boosters", "shop_packs"};

}  // namespace

// The shots run in this order on one player, each starting from the screen that the one before
// left open. Moving or adding a shot therefore changes what the taps of later ones land on.
VisitKind MenusVisit() {
    std::vector<Shot> shots{
        // A language chosen before shows on the loading screen of the next start.
        {"loading",
         [](Visit& visit) {
             // English needs no earlier run, so its loading screen is that of the very first
             // start; any other language is seen on the second.
             if (visit.language != "en") {
                 visit.Launch();
                 visit.player.Quit();
             }
             visit.player.Start();
             // Goes only a little way, so that loading is still under way for this shot; the next
             // one runs until it is over.
             visit.simulation.Step(2);
         }},
        {"main_menu",
         [](Visit& visit) {
             // A loading that never ends stops the visit here, rather than letting later taps fail
             // on a screen that is not the menu.
             if (!visit.simulation.RunUntil([&] { return !visit.player.IsLoading(); })) {
                 throw std::runtime_error("The loading screen stayed");
             }
             visit.Wait(1s);
         }},
        TapTo("tooltip", "TopBar.coins.hint"),
        {"settings",
         [](Visit& visit) {
             visit.Wait(6s);
             visit.Tap("TopBar.settings");
         }},
        BackTo("profile", "TopBar.profile", 0.3s),
        TapTo("statistics", "UserDetails.statistics"),
    };
    // The index gives both the shot's name and the tab to tap: entry 2, "shop_frames", taps
    // "Shop.tabs.2". It is captured by value because the shots run after this loop has ended.
    for (size_t tab = 0; tab < kShopTabs.size(); ++tab) {
        shots.push_back({kShopTabs[tab], [tab](Visit& visit) {
                             if (tab == 0) {
                                 // Only the first of these shots has to reach the shop, coming
                                 // from the statistics; the others find it already open.
                                 visit.player.PressBack();
                                 visit.Tap("TabBar.shop");
                             }
                             visit.Tap(QString("Shop.tabs.%1").arg(tab));
                             visit.Wait(0.3s);
                         }});
    }
    shots.insert(
        shots.end(),
        {
            {"buy_item",
             [](Visit& visit) {
                 // The loop above ended on the last tab, "Shop.tabs.7", so the backs must be
                 // brought up again before one of their cards can be tapped.
                 visit.Tap("Shop.tabs.0");
                 visit.Tap("Shop.backCard_2");
             }},
            TapTo("bought", "BuyItem.buy", 0.5s),
            // The first back that costs more gems than a new player has.
            {"not_enough_currency",
             [](Visit& visit) {
                 visit.player.PressBack();
                 // Flicks until the card shows, and 30 times at most, so that a catalog without
                 // this card cannot keep the loop going for ever.
                 for (int flicks = 0; flicks < 30 && !visit.player.Shows("Shop.backCard_23");
                      ++flicks) {
                     visit.player.Drag(QPointF(540, 1600), {540, 900});
                 }
                 // A flicked list may still be gliding when the card first shows, and a tap would
                 // then miss it.
                 visit.Wait(1s);
                 visit.Tap("Shop.backCard_23");
                 visit.Tap("BuyItem.buy");
             }},
            {"pack_not_bought",
             [](Visit& visit) {
                 // The popup of the shot before has to go first. The same tap on the coins opens
                 // the purchase sheet in StoreVisit, which signs in to a server beforehand; no
                 // step here does so.
                 visit.Tap("NotEnoughCurrency.ok");
                 visit.Tap("Shop.coin1");
             }},
            // Last, since the name shows on every screen.
            {"profile_refused",
             [](Visit& visit) {
                 // Leaves the shop for the profile. The refused name keeps that screen open, so
                 // the next shot can rename again at once.
                 visit.player.PressBack();
                 visit.Tap("TopBar.profile");
                 visit.Rename("ab");
             }},
            {"profile_saved",
             [](Visit& visit) { visit.Rename(visit.language == "fa" ? "شیرین" : "Shirin"); }},
        });
    return {"menus", std::move(shots)};
}

// Follows one gift from its first showing to the menu's entry after it was taken. The steps use it
// up, so they work only in this order and only once.
VisitKind GiftVisit() {
    return {"gift",
            {
                {"daily_gift",
                 [](Visit& visit) {
                     // The harness keeps the gift away from other visits.
                     remove_all(visit.player.options.engine.assetOverrides);
                     // Comes after the deletion, so that the game starts without the overrides.
                     visit.player.Launch();
                     visit.Await("CardDailyGift");
                     // The gift comes up before a language was chosen. For any but English it is
                     // closed, the language is changed, and the gift is opened again from the
                     // menu, so that this shot and the later ones show the translated text.
                     if (visit.language != "en") {
                         visit.player.PressBack();
                         visit.ChooseLanguage();
                         visit.Tap("MainMenu.dailyGift");
                         visit.Wait(0.5s);
                     }
                 }},
                TapTo("daily_gift_shuffled", "DailyGift.shuffle", 2s),
                {"daily_gift_result",
                 [](Visit& visit) {
                     visit.Tap("DailyGift.card0");
                     // Waits for the button by name, since the next shot taps it straight away.
                     visit.Await("DailyGift.collect", 10s, 1s);
                 }},
                TapTo("daily_gift_collected", "DailyGift.collect"),
                {"daily_gift_taken",
                 [](Visit& visit) {
                     visit.Wait(2s);
                     visit.Tap("MainMenu.dailyGift");
                     visit.Wait(0.5s);
                 }},
            }};
}

// The three notices are chained: each later shot first dismisses the notice that the one before
// left on the screen.
VisitKind NoticesVisit() {
    return {
        "notices",
        {
            {"reward",
             [](Visit& visit) {
                 visit.Launch();
                 // The service accessors below take no engine, so the player's must be the current
                 // one while they are called.
                 const Engine::Scope scope(visit.player.engine());
                 const auto gem =
                     EconomyServices::InventoryService().Find<economy::TradableDefinition>("gem");
                 const auto avatar =
                     EconomyServices::InventoryService().Find<economy::TradableDefinition>(
                         "avatar_2");
                 // Raises the balance by the same 50 gems that the popup announces; change both
                 // together, or the counter and the reward disagree.
                 EconomyServices::CurrencyService().IncreaseCurrencyBalance("gem", 50);
                 Service<IRewardView>().ShowReward({{gem, 50}, {avatar, 1}}, "Image");
                 visit.Wait(1.5s);
             }},
            // A save that a player cannot damage on purpose.
            {"damaged_save",
             [](Visit& visit) {
                 visit.Tap("Reward.claim");
                 visit.Wait(2.5s);
                 // The game is stopped before its save is overwritten, as a running one could
                 // write a good save over the damaged one.
                 visit.player.Quit();
                 const auto save = visit.player.options.engine.dataFolder / "SaveFile.es3";
                 ReplaceFile(save, "garbage", Durability::Unsynced);
                 visit.player.Launch();
                 visit.Await("DamagedSave");
             }},
            // A game whose server key is not the server's.
            {"cannot_sign_in",
             [](Visit& visit) {
                 visit.Tap("DamagedSave.ok");
                 visit.player.Quit();
                 // Lives only until this step returns, which suffices because no later shot of the
                 // visit needs it.
                 const ServerProcess server;
                 SignInTo(visit.player, server.url());
                 // Set after SignInTo, so that this key is the one in force at the launch.
                 visit.player.options.backend.backendConfig.productionBackendSetting.serverKey =
                     "not-the-key";
                 visit.player.Launch();
                 RunOnline(
                     visit, [&] { return visit.player.Shows("CannotSignIn"); },
                     "The refused sign-in was not told");
                 visit.Wait(1s);
             }},
        }};
}

// The build asks for an update by the rules of the last run, before any server answers.
VisitKind UpdatesVisit() {
    // Builds the step for one set of rules. The step keeps only a view of the text, so the text
    // must outlive the visit, as the literals below do.
    const auto relaunchWithRules = [](std::string_view rules) {
        return [rules](Visit& visit) {
            // Only the first shot finds no game running; the second reuses the one that the first
            // relaunched.
            if (!visit.player.IsRunning()) {
                visit.Launch();
            }
            visit.player.engine().preferences.SetString(PrefsKeys::ForceOptionalUpdate, rules);
            visit.player.Relaunch();
            visit.Await("ForceOptionalUpdate", 30s, 1.5s);
        };
    };
    // Both rules compare the app version with 0, so the outcome does not hang on the exact version
    // of the build; they differ only in the kind of update asked for.
    return {"updates",
            {
                {"update_optional", relaunchWithRules("AppVersion-GreaterThan-0-OptionalUpdate")},
                {"update_forced", relaunchWithRules("AppVersion-GreaterThan-0-ForceUpdate")},
            }};
}

}  // namespace zidu::screens

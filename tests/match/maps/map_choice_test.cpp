/*
 * Checks the offline and online map lists, the price of entry and the check for the server that
 * precedes online play. Each test puts a reachability probe into the player's options before
 * launching, which is why the fixture has no SetUp that launches. FixedReachability serves where
 * the answer does not matter, while SlowProbe holds the answer back until the test gives it. That
 * lets the tests move the player elsewhere first and see that a late answer changes nothing.
 */
#include "match/maps/maps.h"
#include "platform/ui/localization.h"
#include "shell/components/bots.h"
#include "shell/components/catalog.h"
#include "shell/components/connection.h"
#include "shell/ui_signals.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

struct SlowProbe final : ReachabilityProbe {
    // Keeps the callback instead of calling it, so the check stays open until a test invokes
    // pending. A further check replaces the one held.
    void Check(Answer answer) override { pending = std::move(answer); }

    Answer pending;
};

class MapChoiceTest : public MatchFlowTest {
protected:
    void OpenOnlineMaps() {
        player.Tap("MainMenu.playOnline");
        simulation.Wait(0.3s);
    }
};

TEST_F(MapChoiceTest, TheListsShowTheCatalogsMapsAndTakeTheChoice) {
    player.options.reachability = std::make_shared<FixedReachability>(true);
    player.Launch();
    // Both languages run on one client, so the second pass also shows that a reopened list starts
    // again from map 0 and the first bot level, whatever was chosen before.
    for (const std::string locale : {"fa", "en"}) {
        Localization::instance().Select(locale);
        player.Tap("MainMenu.playOffline");
        EXPECT_TRUE(player.Item("Map.0").property("selected").toBool());
        EXPECT_EQ(player.Item("OfflineMaps.botLevel").property("current"), 0);
        player.Tap("Map.4");
        player.Tap("OfflineMaps.botLevel.2");
        Screenshot("offline_maps_" + locale);
        EXPECT_EQ(core().Get<SelectedMap>().value, 4);
        EXPECT_FALSE(player.Item("Map.0").property("selected").toBool());
        // The picker counts from 0, so its entry 2 stands for BotLevel3. The level before must be
        // removed, as each level is a component of its own.
        EXPECT_TRUE(core().Has<BotLevel3>() && !core().Has<BotLevel1>());
        for (const char* text : {"priceText", "rewardText"}) {
            EXPECT_EQ(player.Item("Map.4").property(text).toString(), "") << text;
        }
        player.Tap("OfflineMaps.back");

        OpenOnlineMaps();
        Screenshot("online_maps_" + locale);
        const CoreEntity map = GetEntityWithMap(kOnlineMap);
        const Localization& texts = Localization::instance();
        // Digits turns the number into the form the selected language displays, so the same check
        // holds in both passes.
        EXPECT_TRUE(player.ShowsText(texts.Digits(QString::number(map.Get<MapPrice>().value))));
        EXPECT_TRUE(player.ShowsText(texts.Digits(QString::number(map.Get<MapReward>().value))));
        for (const int online : {6, 7, 8}) {
            const QString tilePass = QStringLiteral("Map.%1.tilePass").arg(online);
            ASSERT_TRUE(player.Shows(tilePass)) << online;
            EXPECT_EQ(player.Item(tilePass).property("amount").toInt(),
                      GetEntityWithMap(online).Get<MapTilePassReward>().value);
        }
        player.Tap("Map.comingSoon");
        Screenshot("coming_soon_" + locale);
        player.Tap("ComingSoon.ok");
        player.PressBack();
    }
}

TEST_F(MapChoiceTest, AnEntryThatCannotBePaidStartsNothing) {
    player.options.reachability = std::make_shared<FixedReachability>(true);
    player.Launch();
    const Owner listener;
    int refusals = 0;
    core().OnAny<ShowNotEnoughCurrency>(listener, [&] { ++refusals; });
    const int fee = GetEntityWithMap(kOnlineMap).Get<MapPrice>().value;
    // One coin short is the largest balance that must still be refused.
    EconomyServices::CurrencyService().SetCurrencyBalance("coin", fee - 1);
    OpenOnlineMaps();
    player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(game().Has<RequestConnectToRoomServer>());
}

TEST_F(MapChoiceTest, ASilentServerGivesTheNoticeAndALateAnswerLeavesAnOfflineMatchAlone) {
    const auto probe = std::make_shared<SlowProbe>();
    player.options.reachability = probe;
    player.Launch();
    OpenOnlineMaps();
    // The two waits bracket the time limit: after 9 s the check is still open, and after 10 s the
    // notice is due.
    simulation.Wait(9s);
    EXPECT_TRUE(player.Shows("ServerCheck"));
    EXPECT_FALSE(player.Shows("NoInternet"));
    Screenshot("server_check");
    simulation.Wait(1s);
    Screenshot("no_internet");
    // The answer comes after the notice has been shown and must not take the player on to the
    // online maps.
    probe->pending(true);
    player.Tap("NoInternet.ok");
    EXPECT_TRUE(player.Shows("MainMenu"));
    EXPECT_FALSE(player.Shows("ServerCheck"));

    OpenOnlineMaps();
    person.StartMatch(kShortMap);
    // This check was opened before the offline match began; its answer must not pull the player
    // away from the table.
    probe->pending(true);
    simulation.Wait(1s);
    EXPECT_TRUE(player.Shows("Gameborder"));
    EXPECT_TRUE(core().Has<OfflineGame>());
}

TEST_F(MapChoiceTest, AnAnswerThatComesOnceThePlayerHasGoneElsewhereIsDropped) {
    const auto probe = std::make_shared<SlowProbe>();
    player.options.reachability = probe;
    player.Launch();
    const auto answer = [&] {
        ASSERT_TRUE(probe->pending);
        // Emptying pending before the call means that the assertion above passes next time only if
        // a new check has been made.
        std::exchange(probe->pending, nullptr)(true);
        simulation.Wait(0.5s);
    };
    struct Case {
        bool fromBoosters;
        const char* tap;  // none for Escape
        const char* lands;
    };
    for (const auto& [fromBoosters, tap, lands] :
         {Case{false, "MainMenu.playOffline", "OfflineMaps"},
          {false, "TabBar.shop", "Shop"},
          {false, "TopBar.profile", "UserDetails"},
          {false, nullptr, "MainMenu"},
          {true, "TopBar.coins.add", "Shop"},
          {true, nullptr, "OnlineMaps"}}) {
        const std::string where = fmt::format("{} {}", fromBoosters ? "boosters" : "menu",
                                              tap != nullptr ? tap : "Escape");
        // The cases share one client, so the flag may be left over from an earlier one. A case
        // must leave it as it was, unless it ends in the offline maps, which set it.
        const bool offline = core().Has<OfflineGame>();
        player.Tap("MainMenu.playOnline");
        // The way through the boosters needs two checks: the first is answered to reach the maps,
        // and the second, opened by Play, is the one left hanging.
        if (fromBoosters) {
            answer();
            player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
            player.Tap("SelectBooster.play");
        }
        simulation.Wait(1s);
        ASSERT_TRUE(player.Shows("ServerCheck")) << where;
        if (tap != nullptr) {
            player.Tap(tap);
        } else {
            player.PressBack();
        }
        EXPECT_FALSE(player.Shows("ServerCheck")) << where;
        answer();
        EXPECT_TRUE(player.Shows(lands)) << where;
        EXPECT_FALSE(player.Shows("MatchFound") || game().Has<RequestConnectToRoomServer>())
            << where;
        // From the boosters the online maps are a proper place to land, so their absence is
        // required only for the cases that start in the menu.
        if (!fromBoosters) {
            EXPECT_FALSE(player.Shows("OnlineMaps")) << where;
            EXPECT_EQ(core().Has<OfflineGame>(), offline || lands == std::string("OfflineMaps"))
                << where;
        }
        // Brings every case back to the main menu, where the next one taps.
        SendSignal(Signals::ShowMainMenu);
        simulation.Wait(0.5s);
    }
}

}  // namespace
}  // namespace zidu

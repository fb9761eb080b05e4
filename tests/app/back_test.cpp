/*
 * Walks through the menus, the shop, the profile and a match, pressing back on the way and
 * checking which page comes up. ExpectBack is the common step: it needs one item on display,
 * presses back and looks for what should lie under it. Each test is one continuous walk in which a
 * step starts on the page that the last one left, so lines can't be moved or dropped on their own.
 * The last test runs on the table's own fixture and has no use for the network line.
 */
#include "shell/services/economy_services.h"
#include "support/harness/table_hands.h"
#include "support/harness/virtual_network.h"
#include "support/match_flow_test.h"
#include "table/table_test.h"

namespace zidu {
namespace {

class EscapeTest : public MatchFlowTest {
protected:
    // Escape on what `shown` names leaves `under` showing.
    void ExpectBack(const QString& shown, const QString& under) {
        // A failed ASSERT_TRUE returns from this helper only; the calling test goes on with its
        // next line, so one missing screen can bring several failures after it.
        ASSERT_TRUE(player.Shows(shown)) << shown.toStdString();
        player.PressBack();
        EXPECT_FALSE(player.Shows(shown)) << shown.toStdString();
        EXPECT_TRUE(player.Shows(under)) << shown.toStdString() << " left " << under.toStdString();
    }

    VirtualNetwork network{simulation};
    VirtualLine& line = network.Plug(player);
};

class BackTest : public EscapeTest {
protected:
    // As a new player finds it, daily gift and all.
    BackTest() { remove_all(player.options.engine.assetOverrides); }
};

TEST_F(BackTest, EscapeGoesBackFromEveryScreenAndPopupOfTheMenusAndTheTable) {
    player.Launch();
    ExpectBack("CardDailyGift", "MainMenu");
    // Escape only put the gift away: it opens again from the menu, and this time is played up to
    // the collect button.
    player.Tap("MainMenu.dailyGift");
    player.Tap("DailyGift.shuffle");
    simulation.Wait(2s);
    player.Tap("DailyGift.card0");
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("DailyGift.collect"); }));
    ExpectBack("CardDailyGift", "MainMenu");
    player.Tap("TopBar.settings");
    ExpectBack("Settings", "MainMenu");

    player.Tap("MainMenu.playOffline");
    ExpectBack("OfflineMaps", "MainMenu");
    // With the line cut, the tap on online play ends in a popup over the menu; once it is
    // restored, the same tap reaches the maps.
    line.reachable = false;
    player.Tap("MainMenu.playOnline");
    simulation.Wait(0.3s);
    ExpectBack("NoInternet", "MainMenu");
    line.reachable = true;
    player.Tap("MainMenu.playOnline");
    simulation.Wait(0.3s);
    player.Tap("Map.comingSoon");
    ExpectBack("ComingSoon", "OnlineMaps");
    player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    player.Tap("Booster.xp.buy");
    ExpectBack("BeforeGameXp", "SelectBooster");
    player.Tap("Booster.trophy.buy");
    ExpectBack("BeforeGameTrophy", "SelectBooster");
    player.Tap("SelectBooster.play");
    // Escape has to wait until the cancel button reports itself available, not just until the page
    // shows.
    ASSERT_TRUE(simulation.RunUntil([&] {
        return player.Shows("MatchFound") &&
               player.Item("MatchFound.cancel").property("available").toBool();
    }));
    // Leaving the match found skips the booster page and lands on the maps, so the map is tapped
    // again to reach the boosters.
    ExpectBack("MatchFound", "OnlineMaps");
    player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    ExpectBack("SelectBooster", "OnlineMaps");
    ExpectBack("OnlineMaps", "MainMenu");

    player.Tap("TabBar.shop");
    player.Tap("Shop.backCard_2");
    ExpectBack("BuyItem", "Shop");
    // With no coins, buying opens a second popup over the first, and it takes two presses to get
    // back to the shop.
    EconomyServices::CurrencyService().SetCurrencyBalance("coin", 0);
    player.Tap("Shop.backCard_2");
    player.Tap("BuyItem.buy");
    ExpectBack("NotEnoughCurrency", "BuyItem");
    ExpectBack("BuyItem", "Shop");
    player.Tap("Shop.tabs.7");
    player.Tap("Shop.coin1");
    ExpectBack("PackNotBought", "Shop");
    ExpectBack("Shop", "MainMenu");
    player.Tap("TopBar.profile");
    player.Tap("UserDetails.statistics");
    ExpectBack("Statistics", "UserDetails");
    ExpectBack("UserDetails", "MainMenu");

    person.StartMatch(kShortMap);
    player.Tap("Table.chat");
    ExpectBack("ChatPicker", "Gameborder");
    // On the bare table Escape opens the question whether to leave, and the next press closes it.
    player.PressBack();
    ExpectBack("LeaveGame", "Gameborder");
    person.PlayUntil([&] { return player.Shows("Result.menu"); });
    ExpectBack("GameScoreView", "MainMenu");
}

TEST_F(EscapeTest, BackFromAVisitedPageReturnsWhereThePlayerCameFromAndATabStartsAfresh) {
    player.Launch();
    player.Tap("MainMenu.playOnline");
    simulation.Wait(0.3s);
    player.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
    player.Tap("TopBar.coins.add");
    ExpectBack("Shop", "SelectBooster");
    ExpectBack("SelectBooster", "OnlineMaps");

    // Round the shop and the profile and back into the shop, which takes up its first visit.
    player.Tap("TopBar.gems.add");
    player.Tap("TopBar.profile");
    player.Tap("UserDetails.frame_2");
    // The return to the shop dropped the profile from the trail, so a single press leads to the
    // maps.
    ExpectBack("Shop", "OnlineMaps");
    ExpectBack("OnlineMaps", "MainMenu");

    player.Tap("TopBar.profile");
    player.Tap("UserDetails.frame_2");
    ExpectBack("Shop", "UserDetails");
    // The tab forgets the way here: Escape now leads to the menu, not to UserDetails as it did a
    // moment ago.
    player.Tap("TabBar.shop");
    ExpectBack("Shop", "MainMenu");

    // The profile, which has no tab, goes back to the tab it was opened over; a tab tapped on
    // it starts afresh.
    player.Tap("TabBar.shop");
    player.Tap("TopBar.profile");
    ExpectBack("UserDetails", "Shop");
    player.Tap("TopBar.profile");
    player.Tap("TabBar.shop");
    ExpectBack("Shop", "MainMenu");
}

TEST_F(TableTest, EscapeAsksTheHakemWhetherToLeaveAndKeepsTheTrumpOpen) {
    SitDown();
    ASSERT_TRUE(simulation.RunUntil([&] { return CanPickTrump(player); }));
    player.PressBack();
    ASSERT_TRUE(player.Shows("LeaveGame"));
    player.PressBack();
    EXPECT_FALSE(player.Shows("LeaveGame"));
    // Closing the question must leave the choice usable, not merely visible; the pick below then
    // carries the hand on to the player's own turn.
    EXPECT_TRUE(player.Shows("SelectZiduView") && CanPickTrump(player));
    PickTrump(player, ZiduType::spades);
    EXPECT_FALSE(AwaitOwnTurn().empty());
}

}  // namespace
}  // namespace zidu

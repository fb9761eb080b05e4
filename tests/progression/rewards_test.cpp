/*
 * Covers how rewards are presented: the grid that lays them out, the panel with its claim button,
 * and the pictures that float up from a place on the screen. Requests go to the reward service,
 * which queues them, shows a panel and on a claim lets currencies fly to their counters. The
 * service only presents; a test that expects a counter to rise raises the balance itself. Waits
 * let a panel open or a flight end before the next check.
 */
#include <set>

#include "platform/ui/descendants.h"
#include "platform/ui/localization.h"
#include "platform/ui/stage.h"
#include "platform/ui/view_host.h"
#include "progression/rewards/reward_view_feel_holder.h"
#include "shell/services/economy_services.h"
#include "shell/ui_signals.h"
#include "support/game_test.h"

namespace zidu {
namespace {

TEST(AutoScalingGridLayoutTest, CentresItsRowsAndShrinksThemDownToTheLimit) {
    struct Case {
        int count;
        QSizeF room;
        double scale;
        QPointF lastFromCentre;
    };
    // The figures fit cells of 100 with a gap of 10 that does not shrink. Seven items in 200 make
    // three columns, 3 * 60 + 2 * 10 = 200, and the seventh stands alone at the left of the third
    // row. Nine in 150 would need less than 0.5, so they stay at 0.5 and overflow.
    for (const auto& [count, room, scale, last] :
         {Case{3, {400, 200}, 1, {110, 0}}, Case{7, {200, 200}, 0.6, {-70, 70}},
          Case{9, {150, 150}, 0.5, {60, 60}}}) {
        AutoScalingGridLayout grid;
        grid.setSize(room);
        std::vector<QQuickItem> items(count);
        for (QQuickItem& item : items) {
            // This sets only the visual parent; the vector still owns the items and destroys them
            // before the grid.
            item.setParentItem(&grid);
        }
        EXPECT_DOUBLE_EQ(items.back().scale(), scale);
        EXPECT_EQ(items.back().position() + QPointF(50, 50) - grid.boundingRect().center(), last);
    }
}

class RewardsTest : public GameTest {
protected:
    RewardsTest() { player.Launch(); }

    static IRewardView& Rewards() { return Service<IRewardView>(); }
    static economy::Exchange Some(std::int64_t amount, std::string_view key) {
        return {EconomyServices::InventoryService().Find<economy::TradableDefinition>(key), amount};
    }
    int Counted(const QString& counter) { return player.Item(counter).property("value").toInt(); }

    // The wait outlasts the claim's flight, so that a caller finds either the next panel or none.
    void Claim() {
        player.Tap("Reward.claim");
        simulation.Wait(2.5s);
    }
};

TEST_F(RewardsTest, AClaimFliesEachCurrencyToItsOwnCounter) {
    const int coins = Counted("TopBar.coins");
    const int gems = Counted("TopBar.gems");
    // No frame runs between this and the request, so the counter has no chance to show the new
    // balance before the panel holds it back.
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("gem", 5000);
    Rewards().ShowReward({Some(5000, "gem"), Some(2, "booster_Xp"), Some(1, "avatar_2")}, "Image");
    simulation.Wait(1.5s);
    Screenshot("reward-panel");
    // Grouped, as every other amount of the game is.
    EXPECT_TRUE(player.ShowsText("x  5,000"));
    EXPECT_EQ(Counted("TopBar.gems"), gems);

    player.Tap("Reward.claim");
    // Back during the flight must neither cut it short nor lose the count.
    player.PressBack();
    std::set<int> shown;
    ASSERT_TRUE(simulation.RunUntil([&] {
        EXPECT_EQ(Counted("TopBar.coins"), coins);
        shown.insert(Counted("TopBar.gems"));
        // The set is sorted, so its last element is the highest number seen. The insertion just
        // before keeps it from being empty.
        return *shown.rbegin() == gems + 5000;
    }));
    // More than five different numbers show that the counter ran up instead of jumping to its end.
    EXPECT_GT(shown.size(), 5);
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("RewardViewView"));
}

TEST_F(RewardsTest, EveryKindOfPayoutHasAPictureOfItsKind) {
    Rewards().ShowReward({Some(3, "xp"), Some(1, "avatar_2"), Some(1, "backCard_5"),
                          Some(1, "emote3"), Some(1, "chat4")},
                         "Image");
    simulation.Wait(1.5s);
    std::vector<std::pair<QString, QString>> shown;
    for (const PayoutView* row : Descendants<PayoutView>(player.Item("RewardPanel"))) {
        shown.emplace_back(row->kind(), row->image());
    }
    const std::vector<std::pair<QString, QString>> expected{{"Currency", "icons/xp"},
                                                            {"Avatar", "items/avatar_2"},
                                                            {"BackCard", "items/backCard_5"},
                                                            {"Emote", "emotes/emote3"},
                                                            {"Chat", "chat.chat4"}};
    // The comparison includes the order: rows follow the payouts as they were passed.
    EXPECT_EQ(shown, expected);
    Claim();
}

TEST_F(RewardsTest, RequestsThatWaitTogetherTakeTurnsAndALaterOneReplacesThePanel) {
    Rewards().ShowReward({Some(1, "coin")}, "icon");
    // Both requests are made before a frame runs, so they wait together and the second opens after
    // the first is claimed.
    Rewards().ShowReward({Some(2, "coin")}, "icon");
    simulation.Wait(1s);
    EXPECT_TRUE(player.ShowsText("x  1"));
    Claim();
    EXPECT_TRUE(player.ShowsText("x  2"));

    Localization::instance().Select("fa");
    // The panel for 2 is already open, so this request takes its place instead of queueing. The
    // single claim below then leaves nothing to show.
    Rewards().ShowReward({Some(3, "coin"), Some(1, "avatar_2")}, "icon",
                         ChestAnimationType::Animated_Chest_04);
    simulation.Wait(1s);
    Screenshot("reward-panel-fa");
    EXPECT_FALSE(player.ShowsText("x  ۲"));
    EXPECT_TRUE(player.ShowsText("x  ۳"));
    Claim();
    EXPECT_FALSE(player.Shows("RewardViewView"));
}

TEST_F(RewardsTest, ARewardAfterItsViewWasLetGoShowsAsTheFirstDid) {
    Rewards().ShowReward({Some(1, "coin")}, "icon");
    simulation.Wait(1s);
    Claim();
    simulation.Wait(ViewHost::kLinger + 1s);
    // The view must really be gone, or the second request would only show the old one again.
    ASSERT_EQ(Stage::instance().canvas().findChild<QObject*>("RewardViewView"), nullptr);
    Rewards().ShowReward({Some(2, "coin")}, "icon");
    simulation.Wait(1s);
    EXPECT_TRUE(player.ShowsText("x  2"));
    Claim();
    EXPECT_FALSE(player.Shows("RewardViewView"));
}

TEST_F(RewardsTest, AChangeOfScreenInMidClaimLeavesTheServiceUsable) {
    Rewards().ShowReward({Some(1, "booster_Xp")}, "icon");
    simulation.Wait(1s);
    player.Tap("Reward.claim");
    // The screen changes with no wait after the tap, while the claim is still under way.
    SendSignal(Signals::ShowMainMenu);
    // A request without payouts opens a panel too, whose button Claim() taps.
    Rewards().ShowReward(IRewardView::Payouts{}, "icon");
    simulation.Wait(1s);
    Claim();
    EXPECT_FALSE(player.Shows("RewardViewView"));
}

TEST_F(RewardsTest, FloatingRewardsRiseInTurnAndGoTogether) {
    QQuickItem& place = player.Item("MainMenu.playOnline");
    Rewards().ShowFloatingReward({Some(75, "coin"), Some(2, "booster_Xp")}, "icon", place);
    const auto views = Descendants<FloatingRewardPayoutView>(place);
    ASSERT_EQ(views.size(), 2);
    simulation.Wait(0.1s);
    // The second picture starts later than the first: after 0.1 s only the first is playing.
    EXPECT_TRUE(views[0]->showFeedbackPlayer()->playing());
    EXPECT_FALSE(views[1]->showFeedbackPlayer()->playing());
    simulation.Wait(0.4s);
    Screenshot("reward-floating");
    EXPECT_TRUE(player.ShowsText("75"));
    EXPECT_TRUE(player.ShowsText("x  2"));
    simulation.Wait(1s);
    // The views are looked up again because the pointers taken above may no longer be valid.
    EXPECT_TRUE(Descendants<FloatingRewardPayoutView>(place).empty());
}

}  // namespace
}  // namespace zidu

/*
 * Plays the daily gift through the running game: launch, shuffle, pick a card, collect, then come
 * back after some time away. The fixture's helpers chain these steps, and the wall clock is moved
 * by hand, so whole days pass in an instant. The tests compare the stored balance with the number
 * on the top bar, follow the streak over days with and without a pick, and repeat the day's limits
 * at several offsets from UTC.
 */
#include "progression/daily_gift/daily_gift_components.h"
#include "services/notifications/notification_service.h"
#include "shell/components/levels.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class DailyGiftTest : public GameTest {
protected:
    DailyGiftTest() { remove_all(player.options.engine.assetOverrides); }

    // This is the balance itself, which the pick raises at once. CountedCoins reads the number on
    // the top bar, which catches up only when the coins have flown there.
    static std::int64_t Coins() {
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }
    int Streak() { return core().Get<CardGameDailyStreak>().value; }
    bool IsOffered() { return player.Shows("DailyGift.shuffle"); }
    int CountedCoins() { return player.Item("TopBar.coins").property("value").toInt(); }

    void Launch() {
        player.Launch();
        simulation.Wait(0.3s);
    }
    // The game is quit before the clock moves, so it learns of the absence only from what it saved
    // and the time at the next launch.
    void ComeBackAfter(Seconds absence) {
        player.Quit();
        simulation.wallClock->Advance(absence);
        Launch();
    }
    void Shuffle() {
        player.Tap("DailyGift.shuffle");
        simulation.Wait(2s);
    }
    void Pick() {
        Shuffle();
        player.Tap("DailyGift.card0");
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void AwaitResult() {
        ASSERT_TRUE(simulation.RunUntil([this] { return player.Shows("DailyGift.collect"); }));
    }
};

TEST_F(DailyGiftTest, OnePickPaysItsCardAndTheLevelBonusAndFliesToTheCounter) {
    Launch();
    // The experience lifts the player above level 0, so that the level's part of the payout is
    // tested with more than its smallest value.
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    const std::int64_t before = Coins();
    Screenshot("gift-1-preview");
    player.Tap("DailyGift.card8");
    EXPECT_EQ(Coins(), before) << "a card that lies face up cannot be picked";

    Shuffle();
    Screenshot("gift-2-choose");
    player.Tap("DailyGift.card8");
    // The first tap has made the choice, so this one must pay nothing: the total below is built
    // from card8 alone.
    player.Tap("DailyGift.card0");
    simulation.Wait(0.8s);
    Screenshot("gift-3-reveal");
    AwaitResult();
    Screenshot("gift-4-result");

    ASSERT_GT(core().Get<LumLevel>().value, 0);
    // The bonus is 2 for each level, counted from one: at level 3, a card worth 50 pays 50 + 2 * 4
    // = 58.
    const int total = player.Item("DailyGift.card8").property("transactionValue").toInt() +
                      2 * (core().Get<LumLevel>().value + 1);
    EXPECT_EQ(Coins(), before + total);
    EXPECT_EQ(player.Item("DailyGift.total").property("value"), total);
    EXPECT_TRUE(player.Item("DailyGift.day1").property("check").toBool());
    // The reminder set when the gift came is replaced by that of the next gift day.
    const auto& reminders = NotificationCenter::instance().Pending();
    ASSERT_EQ(reminders.size(), 1);
    // Rounding up gives the coming midnight in UTC: 16:00 on one day becomes 0:00 of the next.
    const UtcTime midnight = std::chrono::ceil<std::chrono::days>(simulation.wallClock->now);
    EXPECT_NEAR(Seconds(reminders[0].due - midnight).count(), 0, 1);
    EXPECT_EQ(reminders[0].title, "Your daily gift is here");

    EXPECT_EQ(CountedCoins(), before);
    player.Tap("DailyGift.collect");
    simulation.Wait(0.3s);
    Screenshot("gift-5-flight");
    // With the wait before it, this is 0.75 s after the tap, when part of the coins have been
    // counted and the rest are still to come.
    simulation.Wait(0.45s);
    EXPECT_GT(CountedCoins(), before);
    EXPECT_LT(CountedCoins(), before + total);
    simulation.Wait(1s);
    EXPECT_EQ(CountedCoins(), before + total);

    EXPECT_FALSE(player.Shows("MainMenu.giftBadge"));
    player.Tap("MainMenu.dailyGift");
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(player.ShowsText("Come back tomorrow!"));
}

TEST_F(DailyGiftTest, APopupClosedInMidShuffleBeginsAfreshAndSpeaksPersian) {
    Launch();
    player.Tap("DailyGift.shuffle");
    // Back is pressed without the 2 s that Shuffle() waits, so the popup closes with the cards
    // still moving.
    player.PressBack();
    EXPECT_TRUE(player.Shows("MainMenu.giftBadge"));
    Screenshot("gift-6-menu");
    player.Tap("TopBar.settings");
    player.Tap("Settings.persian");
    player.PressBack();
    Screenshot("gift-7-menu-fa");

    player.Tap("MainMenu.dailyGift");
    Pick();
    AwaitResult();
    Screenshot("gift-8-result-fa");
    // The result is left without tapping collect; the counter must show the paid balance all the
    // same.
    player.PressBack();
    EXPECT_EQ(CountedCoins(), Coins());
    player.Tap("MainMenu.dailyGift");
    EXPECT_TRUE(player.ShowsText("فردا دوباره سر بزن!"));
    Screenshot("gift-9-taken-fa");
}

TEST_F(DailyGiftTest, TheStreakGrowsToSevenStaysThereAndBreaksAfterADayWithoutAPick) {
    Launch();
    // The eighth round expects day 7 again, since the streak stops growing there.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 7}) {
        ASSERT_TRUE(IsOffered()) << day;
        EXPECT_TRUE(player.Item(QString("DailyGift.day%1").arg(day)).property("today").toBool());
        if (day == 5) {
            Screenshot("gift-day-5");
        }
        Pick();
        EXPECT_EQ(core().Get<SelectedCardGameDailyReward>().transactionValue,
                  fmt::format("cardDailyGift{}1", day));
        EXPECT_EQ(Streak(), day);
        ComeBackAfter(24h);
    }
    // The loop's last return opened a day on which nothing is picked. Another 24 h makes that a
    // missed day, so the streak falls to 0 and the gift starts again at day 1.
    ComeBackAfter(24h);
    EXPECT_EQ(Streak(), 0);
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(core().Get<CardGameDailyGiftToday>().value, 1);
}

TEST_F(DailyGiftTest, AnUnreadableStreakCountsAsNone) {
    Launch();
    EconomyServices::Saves().SetString(SaveKey("CGDG4"), "many");
    ComeBackAfter(1min);
    EXPECT_EQ(Streak(), 0);
    EXPECT_TRUE(IsOffered());
}

// The parameter is the offset from UTC, in minutes.
class GiftCalendarTest : public DailyGiftTest, public testing::WithParamInterface<int> {};

TEST_P(GiftCalendarTest, TheGiftComesOnceALocalDay) {
    VirtualWallClock& clock = *simulation.wallClock;
    clock.utcOffset = std::chrono::minutes(GetParam());
    // Sets the local time to 00:30 whatever the offset: with 210 minutes, UTC becomes 21:00 of the
    // day before. The offset must be set first, as it is used here.
    clock.now = floor<std::chrono::days>(clock.now) + 30min - clock.utcOffset;
    Launch();
    Pick();
    ComeBackAfter(1min);
    EXPECT_FALSE(IsOffered());
    // The local time is now about 23:51 of the day of the pick, so the gift is still taken.
    ComeBackAfter(23h + 20min);
    EXPECT_FALSE(IsOffered());

    // Midnight passes in the background.
    player.Pause();
    // This goes from about 23:51 to 00:01 while paused; the resumed game must notice the new day
    // without a restart.
    clock.Advance(10min);
    player.Resume();
    simulation.Step(5);
    EXPECT_TRUE(player.Shows("MainMenu.giftBadge"));
    ComeBackAfter(23h + 50min);
    EXPECT_EQ(Streak(), 1);
    Pick();
    ComeBackAfter(1min);
    EXPECT_FALSE(IsOffered());

    // The second pick was at about 23:51, so this return is at about 00:02 two dates later. Little
    // more than 24 h have passed, yet a whole local day was missed and the streak ends.
    ComeBackAfter(24h + 10min);
    EXPECT_EQ(Streak(), 0);
    EXPECT_TRUE(IsOffered());
}

INSTANTIATE_TEST_SUITE_P(EastAndWest, GiftCalendarTest, testing::Values(-600, 210, 780));

}  // namespace
}  // namespace zidu

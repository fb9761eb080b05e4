/*
 * Plays the booster screen through a whole client in simulated time, and checks what a booster
 * costs, when it is spent and how long it lasts. Purchases go either through taps on an offer or
 * straight to the economy service. A match is reached in a fixed order: OpenBoosters shows the
 * screen, Search presses its play button and waits for a seat, and AwaitTable waits for the first
 * turn. The tests then compare coins, item counts and the flags of the selected boosters.
 */
#include "match/boosters/boosters.h"

#include "platform/ui/localization.h"
#include "shell/components/inventory_items.h"
#include "shell/components/players.h"
#include "shell/components/turns.h"
#include "shell/services/audio.h"
#include "support/harness/online_setup.h"
#include "support/harness/virtual_network.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

class BoostersTest : public MatchFlowTest {
protected:
    void SetUp() override {
        network.Plug(player);
        player.Launch();
    }

    // Skips the screens and tops up the money first, so a purchase does not fail for want of it.
    // It changes the balances, so a test that compares coins buys by tapping instead.
    void Buy(std::string_view transaction) {
        GiveCoinsForAnyMap(player);
        EconomyServices::CurrencyService().SetCurrencyBalance("gem", 100);
        EconomyServices::TransactionService().PurchaseTransaction(transaction);
        simulation.Step(3);
    }

    // When the screen is already open it is left and entered again, so that it shows the state of
    // now, for instance after the clock has moved. Otherwise the way leads from the main menu.
    void OpenBoosters(Client& client) {
        if (client.Shows("SelectBooster")) {
            client.PressBack();
        } else {
            client.Tap("MainMenu.playOnline");
        }
        simulation.Wait(0.3s);
        client.Tap(QStringLiteral("Map.%1").arg(kOnlineMap));
        simulation.Wait(0.1s);
    }

    // The seat is looked for in the given client's own world, since two clients may search in one
    // test. A failed ASSERT leaves this helper but not the test that called it.
    void Search(Client& client) {
        client.Tap("SelectBooster.play");
        ASSERT_TRUE(simulation.RunUntil([&] { return client.contexts().game.Has<Self>(); }));
        simulation.Wait(0.3s);
    }

    void AwaitTable() {
        ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<Turn>(); }, 2min));
    }

    // Counts the inventory entities under a key; a timed booster that has run out is expected to
    // be gone, which gives 0.
    size_t Owned(std::string_view key) {
        return foundation().EntitiesWith<&InventoryKey::value>(key).size();
    }

    VirtualNetwork network{simulation};
};

TEST_F(BoostersTest, AnOfferSellsOnceAndTakesNothingFromSomeoneWhoCannotPay) {
    OpenBoosters(player);
    const auto coins = Balance(player);
    // Read from the offer itself, so the test holds when the price changes. The cost is taken from
    // the coin balance, whatever the component's name says.
    const auto price = core().Get<BeforeGameXpBoosterByGem>().value->costs.front().amount;
    player.Tap("Booster.xp.buy");
    Screenshot("booster_offers_en");
    EXPECT_TRUE(player.ShowsText("X1"));
    // The place is taken once, because the second tap has to land there even if the first has
    // already closed the offer.
    const QPointF buy = player.CentreOf(player.Item("BeforeGameXp.buy"));
    player.TapAt(buy);
    player.TapAt(buy);
    simulation.Wait(0.5s);
    EXPECT_EQ(Balance(player), coins - price);
    EXPECT_TRUE(player.ShowsText("You have 1"));
    Screenshot("boosters_en");

    Localization::instance().Select("fa");
    // One coin is too little for the offer, and later for the entry fee as well.
    EconomyServices::CurrencyService().SetCurrencyBalance("coin", 1);
    player.Tap("Booster.trophy.buy");
    Screenshot("booster_offers_fa");
    player.Tap("BeforeGameTrophy.buy");
    EXPECT_TRUE(player.Shows("NotEnoughCurrency"));
    EXPECT_EQ(Balance(player), 1);
    EXPECT_EQ(BoosterCount("booster_Trophy"), 0);

    // Once for the message and once for the offer beneath it, which uncovers the play button.
    player.PressBack();
    player.PressBack();
    player.Tap("SelectBooster.play");
    EXPECT_TRUE(player.Shows("NotEnoughCurrency")) << "the entry fee has been spent";
}

// Quick taps on an offer's button go on landing where it was while the offer closes, over the
// arches: one that still has none would open the offer again, one that has would be chosen.
TEST_F(BoostersTest, AnEmptyArchOpensItsOfferAndQuickTapsOnItsButtonBuyOnce) {
    OpenBoosters(player);
    const auto coins = Balance(player);
    const auto price = core().Get<BeforeGameXpBoosterByGem>().value->costs.front().amount +
                       core().Get<BeforeGameTrophyBoosterByGem>().value->costs.front().amount;
    struct Rhythm {
        QString arch;
        QString offer;
        Seconds between;
    };
    for (const Rhythm& rhythm : {Rhythm{"Booster.xp", "BeforeGameXp", 0s},
                                 Rhythm{"Booster.trophy", "BeforeGameTrophy", 0.05s}}) {
        SCOPED_TRACE(rhythm.offer.toStdString());
        const QString& offer = rhythm.offer;
        // Counted before the tap, so opening the offer must add exactly one sound.
        const int sounds = player.mixer->timesPlayed[AudioService::SwipeButton];
        player.Tap(rhythm.arch);
        ASSERT_TRUE(player.Shows(offer));
        EXPECT_EQ(player.mixer->timesPlayed[AudioService::SwipeButton], sounds + 1);

        const QPointF buy = player.CentreOf(player.Item(offer + ".buy"));
        // With 0.05s between them, the third tap comes at least 0.1s after the first, while the
        // offer may be closing.
        for (int tap = 0; tap < 3; ++tap) {
            player.TapAt(buy);
            simulation.Wait(rhythm.between);
        }
        simulation.Wait(0.5s);
        EXPECT_FALSE(player.Shows(offer));
        EXPECT_FALSE(core().Has<XpBoosterSelected>() || core().Has<TrophyBoosterSelected>());
    }
    EXPECT_EQ(Balance(player), coins - price);
    EXPECT_EQ(BoosterCount("booster_Xp"), 1);
    EXPECT_EQ(BoosterCount("booster_Trophy"), 1);
}

// Ads are not switched on in this fixture, so the offer must say that there is none and give
// nothing.
TEST_F(BoostersTest, AMissingAdIsOwnedUpTo) {
    OpenBoosters(player);
    player.Tap("Booster.trophy.buy");
    player.Tap("BeforeGameTrophy.ad");
    EXPECT_TRUE(player.ShowsText("No ad is available right now"));
    EXPECT_EQ(BoosterCount("booster_Trophy"), 0);
}

class BoostersWithAdsTest : public BoostersTest {
protected:
    // The options have to be set before the base SetUp, which launches the client. The wait after
    // the consent gives the first ad time to load.
    void SetUp() override {
        player.options.ads.isAdEnable = true;
        player.options.ads.isPreloading = true;
        BoostersTest::SetUp();
        player.Tap("ConsentForm.agree");
        simulation.Wait(2s);
    }

    // Closes the ad in the same way whatever the span, so the time watched alone decides about the
    // reward. It starts at the arch, so no offer may be open when it is called.
    void WatchAd(Seconds span) {
        player.Tap("Booster.trophy.buy");
        player.Tap("BeforeGameTrophy.ad");
        ASSERT_TRUE(player.Shows("AdOverlay"));
        simulation.Wait(span);
        player.Tap("AdOverlay.close");
        EXPECT_FALSE(player.Shows("AdOverlay"));
        simulation.Wait(0.5s);
    }
};

TEST_F(BoostersWithAdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    OpenBoosters(player);
    const auto coins = Balance(player);

    // Closed after 6s the ad pays nothing and the offer stays open, so it must be closed by hand
    // before the next try. After 16s it pays one booster, takes no coins and the offer closes by
    // itself.
    WatchAd(6s);
    EXPECT_EQ(BoosterCount("booster_Trophy"), 0);
    EXPECT_TRUE(player.Shows("BeforeGameTrophy"));
    player.Tap("BeforeGameTrophy.close");
    simulation.Wait(2s);  // the next rewarded ad loads

    WatchAd(16s);
    EXPECT_EQ(BoosterCount("booster_Trophy"), 1);
    EXPECT_EQ(Balance(player), coins);
    EXPECT_FALSE(player.Shows("BeforeGameTrophy"));
    EXPECT_TRUE(player.Shows("SelectBooster"));
}

TEST_F(BoostersTest, ACountedBoosterServesOneMatchWithItsRejoinsAndNoOther) {
    Buy("buyXPBooster");
    Buy("buyTrophyBooster");
    // Also compared with the trophy count below, so both purchases must bring the same number.
    const int pack = BoosterCount("booster_Xp");
    OpenBoosters(player);
    player.Tap("Booster.xp");
    player.Tap("Booster.trophy");
    // The second tap takes the choice back, which is why the trophy count is still a full pack at
    // the end.
    player.Tap("Booster.trophy");
    Search(player);
    // Alone in the room, the player has not paid yet when the search finds a seat.
    EXPECT_EQ(BoosterCount("booster_Xp"), pack);
    AwaitTable();

    // Leaving and rejoining must neither lose the choice nor spend a second booster: the count
    // ends at pack - 1.
    player.Relaunch();
    simulation.Wait(1s);
    player.Tap("Resume.rejoin");
    AwaitTable();
    person.Choose(kOnlineMap);
    person.FinishMatch();
    EXPECT_TRUE(core().Has<XpBoosterSelected>());

    // The choice outlives the end of its match and is dropped when another one starts.
    person.StartMatch(kShortMap);
    EXPECT_FALSE(core().Has<XpBoosterSelected>());
    EXPECT_EQ(BoosterCount("booster_Xp"), pack - 1);
    EXPECT_EQ(BoosterCount("booster_Trophy"), pack);
}

TEST_F(BoostersTest, AJoinerWhoBecomesMasterSpendsOneAndATimedKindNone) {
    Client& creator = simulation.AddClient();
    network.Plug(creator);
    creator.Launch();
    // The trophy is owned both as a counted pack and for an hour; the timed one must serve, so the
    // pack stays whole.
    for (const char* offer : {"buyXPBooster", "buyTrophyBooster", "buy1HourTrophyBooster"}) {
        Buy(offer);
    }
    const int pack = BoosterCount("booster_Xp");
    OpenBoosters(player);
    player.Tap("Booster.xp");
    player.Tap("Booster.trophy");
    Localization::instance().Select("fa");
    Screenshot("boosters_fa");
    OpenBoosters(creator);
    // The creator searches first, so the player joins its room. A joiner has already paid after
    // Search, unlike the lone player of the test above.
    Search(creator);
    Search(player);
    EXPECT_EQ(BoosterCount("booster_Xp"), pack - 1);

    // With the creator gone the player becomes master, and starting the table must not charge for
    // the same booster again.
    creator.Tap("MatchFound.cancel");
    AwaitTable();
    EXPECT_EQ(BoosterCount("booster_Xp"), pack - 1);
    EXPECT_EQ(BoosterCount("booster_Trophy"), pack);
    EXPECT_TRUE(core().Has<XpBoosterSelected>() && core().Has<TrophyBoosterSelected>());
}

TEST_F(BoostersTest, TimedBoostersStackSurviveARestartAndRunOut) {
    const double start = BoosterTime();
    Buy("buy2HourXPBooster");
    Buy("buy1HourXPBooster");
    Buy("buy1HourTrophyBooster");
    player.Quit();
    // The clock moves while the client is shut, so the boosters must run on by wall time.
    simulation.wallClock->Advance(90min);
    player.Launch();
    // Two hours and one hour add up to a single end, 3 * 3600 = 10800 seconds after the start. The
    // trophy's one hour is over after 90 minutes.
    EXPECT_NEAR(core().Get<XpTimedBoosterMaxTime>().value, start + 3 * 3600, 1);
    EXPECT_EQ(Owned("trophyBoosterFor1hour"), 0);

    // Now 2.5 hours have passed: the two-hour item is used up, and the one-hour item has half an
    // hour left.
    simulation.wallClock->Advance(1h);
    OpenBoosters(player);
    EXPECT_EQ(Owned("xpBoosterFor2hour"), 0);
    EXPECT_EQ(Owned("xpBoosterFor1hour"), 1);
    EXPECT_TRUE(core().Has<XpBoosterSelected>() && player.Shows("Booster.xp.timed"));
    EXPECT_FALSE(core().Has<TrophyBoosterSelected>());

    // At 7.5 hours nothing is left, so the arch offers a purchase again instead of a selection.
    simulation.wallClock->Advance(5h);
    OpenBoosters(player);
    player.Tap("Booster.xp");
    EXPECT_EQ(Owned("xpBoosterFor1hour"), 0);
    EXPECT_FALSE(core().Has<XpBoosterSelected>());
    EXPECT_TRUE(player.Shows("Booster.xp.buy"));

    Buy("buy1HourXPBooster");
    // After a gap the new hour counts from now, not from the end of the old ones.
    EXPECT_NEAR(core().Get<XpTimedBoosterMaxTime>().value, BoosterTime() + 3600, 1);
}

}  // namespace
}  // namespace zidu

/*
 * Plays through the shop and the profile page as a user would, by taps on named items, and checks
 * the catalog entities and the wallet behind them. A purchase takes two steps, a tap on the offer
 * and one on the popup's button, and wearing the item takes a further tap. Balances are set
 * directly to put a price just within or out of reach. Several tests relaunch at the end to see
 * that the choice was saved.
 */
#include "shell/components/shop.h"

#include "economy/catalog/catalog_items.h"
#include "platform/devices/haptics_player.h"
#include "platform/ui/localization.h"
#include "shell/components/catalog.h"
#include "shell/components/profile.h"
#include "shell/components/settings.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"

namespace zidu {
namespace {

// The values are positions: they select the tab in the item name and index the lists of first and
// last offers, so the order must match the shop's.
enum Tab { Backs, Avatars, Frames, Tables, Emotes, Phrases, Boosters, Packs, TabCount };

class ShopTest : public GameTest {
protected:
    // The shop is opened only when it is not on screen, so tests can switch tabs by calling this
    // again.
    void Open(int tab) {
        if (!player.Shows("Shop")) {
            player.Tap("TabBar.shop");
        }
        player.Tap(QString("Shop.tabs.%1").arg(tab));
    }

    // The popup stays after a purchase and is closed with back. The offer has to be visible in the
    // current tab.
    void Buy(const QString& item) {
        player.Tap("Shop." + item);
        player.Tap("BuyItem.buy");
        player.PressBack();
    }

    // A tap in every frame, and two in the first.
    void HammerBuyButton() {
        // The position is taken once, because the button may vanish after the first tap. The other
        // ten taps then land on whatever has taken its place.
        const QPointF button = player.CentreOf(player.Item("BuyItem.buy"));
        player.TapAt(button);
        for (int tap = 0; tap < 10; ++tap) {
            player.TapAt(button);
            simulation.Step();
        }
    }

    static void SetCoins(int coins) {
        EconomyServices::CurrencyService().SetCurrencyBalance("coin", coins);
    }
    static std::int64_t Coins() {
        return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
    }
    static int Price(const char* item) { return CatalogEntity(item).Get<ShopItem>().price; }
    static bool Worn(const char* item) { return CatalogEntity(item).Has<GameEquippedItem>(); }

    // Reads slots from 0 upwards until one is not found. An empty slot still exists and gives an
    // empty string, so gaps keep their position in the list.
    QStringList Deck(const QString& kind) {
        QStringList keys;
        while (const auto* slot = player.Find(QString("Deck.%1.%2").arg(kind).arg(keys.size()))) {
            keys.append(slot->property("itemKey").toString());
        }
        return keys;
    }
};

TEST_F(ShopTest, EveryTabScrollsToItsLastOfferInBothLanguages) {
    const QStringList first{"backCard_1", "avatar_1", "frame_1",    "background_0",
                            "emote1",     "chat0",    "booster_Xp", "coin1"};
    const QStringList last{"backCard_27",           "avatar_6", "frame_6",
                           "background_9",          "emote33",  "chat128",
                           "trophyBoosterFor4hour", "gem6"};
    player.Launch();
    for (const std::string locale : {"en", "fa"}) {
        Localization::instance().Select(locale);
        for (int tab = 0; tab < TabCount; ++tab) {
            Open(tab);
            // Opening a tab has to show its start again, as the first language left it scrolled to
            // the end.
            EXPECT_TRUE(player.Shows("Shop." + first[tab])) << tab;
            Screenshot(fmt::format("shop_{}_{}", locale, tab));
            // Flicks until the last offer appears. After 60 tries the loop gives up, and the check
            // below fails instead of hanging.
            for (int flicks = 0; flicks < 60 && !player.Shows("Shop." + last[tab]); ++flicks) {
                player.Drag(QPointF(540, 1600), {540, 900});
            }
            Screenshot(fmt::format("shop_end_{}_{}", locale, tab));
            EXPECT_TRUE(player.Shows("Shop." + last[tab])) << tab;
        }
    }
}

TEST_F(ShopTest, AnItemIsBoughtOnceWornAtTheNextTapAndKept) {
    player.Launch();
    Open(Tables);
    // Enough for two, so a second purchase by the hasty taps would go through and show in the
    // balance.
    SetCoins(2 * Price("background_1"));
    player.Tap("Shop.background_1");
    Screenshot("buy_offered");
    HammerBuyButton();
    Screenshot("buy_bought");
    EXPECT_EQ(Coins(), Price("background_1"));
    EXPECT_FALSE(player.Shows("BuyItem.buy"));
    EXPECT_FALSE(Worn("background_1"));
    EXPECT_TRUE(player.Shows("BuyItem")) << "the hasty taps met the check mark";

    // The check mark ignores taps at first; after this wait one closes the popup.
    simulation.Wait(1.7s);
    player.Tap("BuyItem.done");
    EXPECT_FALSE(player.Shows("BuyItem"));
    const Owner table;
    std::vector<std::string> backgrounds;
    core().OnAny<ChangeBackGround>(table,
                                   [&](CoreEntity item) { backgrounds.push_back(KeyOf(item)); });
    // The first tap puts the background on. The second finds it worn and must not announce another
    // change.
    player.Tap("Shop.background_1");
    player.Tap("Shop.background_1");
    EXPECT_EQ(backgrounds, std::vector<std::string>{"background_1"});
    EXPECT_FALSE(player.Shows("BuyItem"));
    player.Relaunch();
    // Wearing a background replaces the previous background only and leaves the card back on.
    EXPECT_TRUE(Worn("background_1") && Worn("backCard_1"));
    EXPECT_FALSE(Worn("background_0"));
}

TEST_F(ShopTest, TooLittleMoneyBuysNothingAndLeadsToThePacks) {
    player.Launch();
    Open(Backs);
    const int price = Price("backCard_2");
    SetCoins(price - 1);
    player.Tap("Shop.backCard_2");
    player.Tap("BuyItem.buy");
    Screenshot("not_enough");
    const auto buyCovered = [&] { return player.Item("BuyItem").property("covered").toBool(); };
    EXPECT_TRUE(buyCovered()) << "only the top popup shows its panel";
    // Back closes just the message on top, and the popup below shows its panel again.
    player.PressBack();
    EXPECT_FALSE(buyCovered());
    player.Tap("BuyItem.buy");
    // Confirming closes the popup too and leads to the packs, so coin1 can be tapped without
    // opening a tab.
    player.Tap("NotEnoughCurrency.ok");
    EXPECT_FALSE(player.Shows("BuyItem"));
    player.Tap("Shop.coin1");
    Screenshot("pack_not_bought");
    player.Tap("PackNotBought.ok");
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_FALSE(CatalogEntity("backCard_2").Has<GameInventoryItem>());

    // A balance equal to the price is enough and leaves 0.
    SetCoins(price);
    Open(Backs);
    Buy("backCard_2");
    EXPECT_EQ(Coins(), 0);
    player.Tap("TabBar.home");
    player.Tap("TopBar.gems.add");
    EXPECT_TRUE(player.Shows("Shop.coin1"));
}

TEST_F(ShopTest, ABoosterPackIsCountedAndCanBeBoughtAgainAfterItsPulse) {
    player.Launch();
    Open(Boosters);
    const CoreEntity booster = CatalogEntity("booster_Xp");
    const int pack = booster.Get<ShopItemQuantityForBuy>().value;
    player.Tap("Shop.booster_Xp");
    Screenshot("buy_booster");
    // Eleven taps give one pack. Unlike a single item, a booster keeps its buy button, which works
    // again after the wait.
    HammerBuyButton();
    EXPECT_EQ(booster.Get<ItemQuantity>().value, pack);
    simulation.Wait(1.7s);
    player.Tap("BuyItem.buy");
    EXPECT_EQ(booster.Get<ItemQuantity>().value, 2 * pack);
    // A booster that was never owned has no quantity at all, rather than 0.
    EXPECT_FALSE(CatalogEntity("booster_Trophy").Has<ItemQuantity>());
}

TEST_F(ShopTest, AnAffordablePurchaseThatFailsSaysSoAndKeepsItsButton) {
    constexpr std::string_view kOffers = "catalog/transactions/boosters.json";
    auto offers = nlohmann::ordered_json::parse(*Assets().Read(kOffers));
    // The first offer in the file now also pays a gem. The override has to come before the launch,
    // which loads the catalog.
    offers["transactions"][0]["payout"].push_back({{"gem", 1}});
    player.OverrideAsset(kOffers, offers.dump());
    player.Launch();
    // The wallet has no room for the gem.
    EconomyServices::CurrencyService().SetCurrencyBalance("gem", INT64_MAX);
    const auto coins = Coins();
    Open(Boosters);
    player.Tap("Shop.booster_Xp");
    player.Tap("BuyItem.buy");
    EXPECT_TRUE(player.ShowsText(Localization::instance().Text("shop.refused")));
    EXPECT_TRUE(player.Item("BuyItem.buy").property("available").toBool());
    // The price was affordable but the gem could not be paid out, so the purchase is undone as a
    // whole and costs nothing.
    EXPECT_EQ(Coins(), coins);
}

TEST_F(ShopTest, ADeckFillsItsFirstGapGivesUpItsLastSlotWhenFullAndIsKept) {
    player.Launch();
    Open(Phrases);
    // The deck has six slots, four of them filled at the start. chat3 and chat4 take the free
    // ones, and chat5 then pushes chat4 out of the last.
    for (const QString phrase : {"chat3", "chat4", "chat5"}) {
        Buy(phrase);
        player.Tap("Shop." + phrase);
    }
    EXPECT_EQ(Deck("chat"), (QStringList{"chat77", "chat0", "chat1", "chat2", "chat3", "chat5"}));
    EXPECT_FALSE(Worn("chat4"));
    // A tap on a worn phrase takes it off. This leaves gaps in slots 2 and 3, and chat4 goes into
    // slot 2, the first of them.
    player.Tap("Shop.chat1");
    player.Tap("Shop.chat2");
    player.Tap("Shop.chat4");
    const QStringList phrases{"chat77", "chat0", "chat4", "", "chat3", "chat5"};
    EXPECT_EQ(Deck("chat"), phrases);
    Screenshot("deck_chat");
    // chat6 is not owned, so the tap offers it for sale and the deck stays as it was.
    player.Tap("Shop.chat6");
    Screenshot("buy_phrase");
    player.PressBack();

    Open(Emotes);
    Buy("emote5");
    // Taking off emote2 frees slot 1, which emote5 fills ahead of the empty slots at the end.
    player.Tap("Shop.emote2");
    player.Tap("Shop.emote5");
    Screenshot("deck_emote");

    player.Relaunch();
    Open(Emotes);
    EXPECT_EQ(Deck("emote"), (QStringList{"emote1", "emote5", "emote3", "", "", "", "", ""}));
    Open(Phrases);
    EXPECT_EQ(Deck("chat"), phrases);
}

TEST_F(ShopTest, AProfilePickIsWornOnceAndOnlyWhenOwnedAndConfirmed) {
    player.Launch();
    player.Tap("TopBar.profile");
    player.Tap("UserDetails.avatar_4");
    Screenshot("profile_en");
    // Leaving without saving drops the pick, so the later save does not put avatar_4 on.
    player.PressBack();
    player.Tap("TopBar.profile");
    // The suggestion is set directly because a tap on a frame that is not owned goes to the shop,
    // as the end of this test shows. Saving must refuse it all the same.
    core().Replace<SuggestedFrame>("frame_2");
    player.Tap("UserDetails.save");
    EXPECT_TRUE(Worn("avatar_1") && Worn("frame_1"));

    player.Tap("UserDetails.avatar_4");
    player.Tap("UserDetails.save");
    EXPECT_TRUE(Worn("avatar_4") && !Worn("avatar_1"));
    // Saving uses up the suggestion, so it cannot be applied a second time.
    EXPECT_FALSE(core().Has<SuggestedAvatar>());

    player.Tap("UserDetails.frame_2");
    EXPECT_TRUE(player.Shows("Shop.frame_2"));
}

TEST_F(ShopTest, EachChoiceGivesOnePulseUnlessVibrationIsOff) {
    // Returns the difference, since the player's counter runs on through the test.
    const auto pulsesOf = [&](const QString& control) {
        const int before = HapticsPlayer::instance().pulses();
        player.Tap(control);
        return HapticsPlayer::instance().pulses() - before;
    };
    player.Launch();
    Open(Tables);
    EXPECT_EQ(pulsesOf("Shop.background_0"), 1);
    // This background is not owned, so the tap opens the popup, which has to be closed before the
    // top bar can be used.
    EXPECT_EQ(pulsesOf("Shop.background_1"), 1);
    player.PressBack();
    player.Tap("TopBar.profile");
    EXPECT_EQ(pulsesOf("UserDetails.avatar_4"), 1);
    EXPECT_EQ(pulsesOf("UserDetails.frame_1"), 1);

    core().Replace<Haptics>(0);
    simulation.Step();
    EXPECT_EQ(pulsesOf("UserDetails.avatar_1"), 0);
}

TEST_F(ShopTest, ANicknameOfThreeToTwelveUnitsIsTakenAsItIsAndKept) {
    player.Launch();
    Localization::instance().Select("fa");
    player.Tap("TopBar.profile");
    QQuickItem& field = player.Item("UserDetails.nickname");
    // Length is counted in UTF-16 units. The last name has 3 for the tag, 4 letters, 2 for the
    // emoji, 2 digits and a tab, which makes exactly 12. Tag and tab must come through unchanged.
    const std::pair<QString, bool> names[]{{"", false},
                                           {"ab", false},
                                           {"abc", true},
                                           {"1234567890123", false},
                                           {"<b>مینا😀12\t", true}};
    for (const auto& [name, accepted] : names) {
        field.setProperty("text", name);
        player.Tap("UserDetails.save");
        // A refused name must not reach the top bar, while the field keeps it and turns red.
        EXPECT_EQ(player.Item("TopBar.name").property("text") == name, accepted);
        EXPECT_EQ(field.property("textColor"), QColor(accepted ? Qt::green : Qt::red));
    }
    simulation.Wait(1s);
    Screenshot("profile_fa");

    player.Relaunch();
    EXPECT_EQ(player.Item("TopBar.name").property("text"), "<b>مینا😀12\t");
}

}  // namespace
}  // namespace zidu

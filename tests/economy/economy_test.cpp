/*
 * Runs the whole game and checks that the wallet and inventory, the entities that mirror them and
 * the save on disk agree. Tests change things through EconomyServices, step a frame where the
 * result travels by entities, and then read the core or foundation context. Others end the run by
 * a kill, a quit or a relaunch and look at what the next launch restores. Asset edits and prepared
 * save files have to be in place before the launch that reads them.
 */
#include <gmock/gmock.h>

#include "economy/foundation/zidu_economy_init.h"
#include "economy/save/save_service.h"
#include "platform/ui/view.h"
#include "shell/components/catalog.h"
#include "shell/components/currencies.h"
#include "shell/components/inventory_items.h"
#include "shell/components/profile.h"
#include "shell/components/transactions.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using testing::ElementsAre;

class EconomyTest : public GameTest {
protected:
    static ICurrencyService& wallet() { return EconomyServices::CurrencyService(); }
    CoreEntity Entry(std::string_view key) { return core().EntityWith<&GameCatalogItem::key>(key); }

    // Gives one quantity for each foundation entity with the key, so several stacks of one item
    // stay apart instead of being summed.
    std::vector<std::int64_t> Stacks(std::string_view key) {
        std::vector<std::int64_t> quantities;
        for (const auto stack : foundation().EntitiesWith<&InventoryKey::value>(key)) {
            quantities.push_back(stack.Get<EconomyQuantity>().value);
        }
        return quantities;
    }

    // Only the first occurrence is replaced, and it must exist: a failed find would make replace
    // throw std::out_of_range.
    void EditAsset(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = *Assets().Read(name);
        player.OverrideAsset(name, text.replace(text.find(from), from.size(), to));
    }

    // Wraps the content in an Item, so that a test can declare properties and functions at its top
    // and reach them through the returned object.
    QQuickItem* Show(const QByteArray& content) {
        QQuickItem& menu = player.Item("MainMenu");
        QQmlComponent layout(qmlEngine(&menu));
        layout.setData("import QtQuick; import Zidu.Economy; Item {" + content + "}", {});
        return InstantiateItem(layout, menu, {});
    }

    const std::filesystem::path saveFile = player.options.engine.dataFolder / "SaveFile.es3";
};

TEST_F(EconomyTest, ANewPlayerWearsOneStarterOfEachKindAndCanAffordToPlay) {
    player.Start();
    // Start returns while the game is still loading, and until that is over the wallet throws
    // rather than report a balance.
    EXPECT_THROW(wallet().HasCurrency("coin", 0), std::logic_error);
    ASSERT_TRUE(simulation.RunUntil([&] { return !player.IsLoading(); }));

    std::vector<std::string> equipped;
    for (const CoreEntity item : core().With<GameEquippedItem>()) {
        equipped.push_back(item.Get<GameCatalogItem>().key);
    }
    EXPECT_THAT(equipped, ElementsAre("backCard_1", "avatar_1", "frame_1", "background_0", "emote1",
                                      "emote2", "emote3", "chat0", "chat1", "chat2", "chat77"));
    // The list above follows the entities, not the deck: chat77 comes last there, yet holds slot
    // 0.
    EXPECT_EQ(Entry("chat77").Get<ChatDeckId>().value, 0);
    EXPECT_FALSE(player.Shows("DamagedSave"));

    // The costs add up, as each check comes after the purchases before it: the starting balance
    // has to cover one card back and three entries to the first map.
    for (const char* key :
         {"buyBackCard2", "onlineMap1Entry", "onlineMap1Entry", "onlineMap1Entry"}) {
        EXPECT_TRUE(EconomyServices::TransactionService().IsVirtualTransactionCostAvailable(key));
        EconomyServices::TransactionService().PurchaseTransaction(key);
    }
}

TEST_F(EconomyTest, APurchaseIsReportedInTheNextFrameAndOutlivesAKill) {
    player.Launch();
    const int coins = core().Get<Currency>().value;
    std::int64_t paid = 0;
    Owner listener;
    foundation().OnAny<OnTransactionPurchaseSuccess>(listener, [&](FoundationEntity outcome) {
        EXPECT_TRUE(outcome.Has<OnVirtualTransactionPurchaseSuccess>());
        EXPECT_TRUE(outcome.Get<Tags>().Has("Frame"));
        EXPECT_EQ(outcome.Get<Payout>().values.at(0).tradableDefinition->key, "frame_2");
        paid += outcome.Get<Cost>().values.at(0).amount;
    });
    EconomyServices::TransactionService().PurchaseTransaction("buyFrame2");
    // The purchase has returned, but the mirrored balance changes only with the next frame.
    EXPECT_EQ(core().Get<Currency>().value, coins);
    simulation.Step();
    EXPECT_GT(paid, 0);
    // The outcome entity lives for a single frame: the listener has seen it, and it is already
    // gone after the step.
    EXPECT_EQ(foundation().Count<OnTransactionPurchaseSuccess>(), 0);
    EXPECT_TRUE(Entry("frame_2").Has<GameInventoryItem>());

    // No pause or quit comes before the kill, so the purchase must have reached the disk by
    // itself.
    player.Kill();
    player.Launch();
    EXPECT_EQ(core().Get<Currency>().value, coins - paid);
    EXPECT_TRUE(Entry("frame_2").Has<GameInventoryItem>());
    EXPECT_FALSE(Entry("frame_2").Has<GameEquippedItem>());
}

TEST_F(EconomyTest, OnlyAShortfallHasAFailureOutcome) {
    player.Launch();
    wallet().SetCurrencyBalance("coin", 1);
    std::vector<std::string> callbacks;
    std::vector<std::string> outcomes;
    Owner listener;
    foundation().OnAny<OnTransactionPurchaseFailure>(listener, [&](FoundationEntity outcome) {
        outcomes.push_back(outcome.Get<OnVirtualTransactionPurchaseFailure>().value->key);
    });
    // Three ways to fail: an offer that costs more than the 1 coin left, a key that is no virtual
    // transaction, and a key that the catalog lacks. The first two call the failure callback, the
    // last is only logged.
    for (const char* key : {"buyFrame2", "coin1", "nothing"}) {
        EXPECT_FALSE(EconomyServices::TransactionService().IsVirtualTransactionCostAvailable(key));
        EconomyServices::TransactionService().PurchaseTransaction(
            key, [](auto&) { ADD_FAILURE(); },
            [&](auto& transaction, auto&) { callbacks.push_back(transaction.key); });
    }
    EXPECT_THAT(callbacks, ElementsAre("buyFrame2", "coin1"));
    EXPECT_EQ(TakeLogged("no transaction \"nothing\""), 1);
    // Callbacks have run by now, while outcome entities need this frame. Only the shortfall
    // produces one.
    simulation.Step();
    EXPECT_THAT(outcomes, ElementsAre("buyFrame2"));
    EXPECT_EQ(core().Get<Currency>().value, 1);
}

TEST_F(EconomyTest, AChangeLandsOnItsOwnStackAndStacksAddUpAtStart) {
    player.Launch();
    // Each grant makes a stack of its own, so the quantities are 4, 2 and 3 and not a single 9.
    for (const int quantity : {4, 2, 3}) {
        EconomyServices::InventoryService().GrantItem("booster_Xp", quantity);
    }
    simulation.Step();
    // The last item is the newest stack, the 3. Setting it to zero removes that stack and leaves
    // the others as they were.
    EconomyLibrary().inventory.items().back()->SetQuantity(0);
    simulation.Step(2);
    EXPECT_THAT(Stacks("booster_Xp"), ElementsAre(4, 2));

    player.Relaunch();
    // The catalog entity carries the sum of the stacks, 4 + 2 = 6, and a booster is not marked as
    // an owned item.
    EXPECT_EQ(Entry("booster_Xp").Get<ItemQuantity>().value, 6);
    EXPECT_FALSE(Entry("booster_Xp").Has<GameInventoryItem>());
}

TEST_F(EconomyTest, WhatMustExistComesBackAndWhatIsWithdrawnIsNotMirrored) {
    // The added tag withdraws emote1: it can still be granted without an error, but neither
    // context gets an entity for it.
    EditAsset("catalog/items.json", R"(["Emote"])", R"(["Emote", "NotAvailableInPatch"])");
    player.Launch();
    auto& inventory = EconomyServices::InventoryService();
    inventory.GrantItem("emote1");
    inventory.DeleteItem(*inventory.Find<economy::InventoryItemDefinition>("avatar_4"));
    simulation.Step();
    EXPECT_FALSE(Entry("emote1"));
    EXPECT_THAT(foundation().EntitiesWith<&InventoryKey::value>("emote1"), testing::IsEmpty());
    EXPECT_THAT(foundation().EntitiesWith<&InventoryKey::value>("avatar_4"), testing::IsEmpty());

    player.Relaunch();
    // avatar_4 was deleted in the last run and is given again at the start. avatar_1 was still
    // there and must not be given twice.
    EXPECT_TRUE(Entry("avatar_4").Has<GameInventoryItem>());
    EXPECT_EQ(foundation().EntitiesWith<&InventoryKey::value>("avatar_1").size(), 1);
}

TEST_F(EconomyTest, AGrantInTheLastFrameSurvivesAPauseOrAQuit) {
    player.Launch();
    wallet().SetCurrencyBalance("gem", 71);
    // No frame passes between the change and the pause, so the pause itself has to write the
    // balance.
    player.Pause();
    player.Kill();
    player.Launch();
    EXPECT_EQ(core().Get<Gem>().value, 71);

    // The wallet counts in 64 bits but the Gem component holds an int: 4,294,967,296 is mirrored
    // as 2,147,483,647 instead of wrapping to 0.
    wallet().SetCurrencyBalance("gem", std::int64_t{1} << 32);
    player.Quit();
    player.Launch();
    EXPECT_EQ(core().Get<Gem>().value, std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, TheDataLayerDecidesWhatOutlivesARestart) {
    for (const auto& [layer, kept] : {std::pair{"Memory", false}, {"LocalPersistence", true}}) {
        // The text is taken from the unedited asset in each round, so the original layer name is
        // found the second time too.
        EditAsset("config/GameFoundationConfig.json", "NakamaES3Persistence", layer);
        player.Launch();
        wallet().SetCurrencyBalance("gem", 71);
        player.Relaunch();
        EXPECT_EQ(core().Get<Gem>().value == 71, kept) << layer;
        EXPECT_FALSE(EconomyServices::Saves().HasKey(SaveKey("ES3GameFoundationSave")));
        player.Quit();
    }
}

TEST_F(EconomyTest, ADamagedSaveIsSetAsideAndThePlayerToldOnce) {
    // Builds a well-formed compressed save around the given record, so that only the record is at
    // fault. The extra key "old" shows whether anything of the file was taken over.
    const auto holding = [](save::Value record) {
        return save::Gzip(save::Encode({{"ES3GameFoundationSave", record}, {"old", 1}}));
    };
    // In order: a compressed file cut off after 20 bytes, bytes that are no save, one that unpacks
    // to twice the size limit, a record with a number in place of an object, a negative balance,
    // and a record that is not a string.
    const std::vector<std::string> files{holding("{}").substr(0, 20),
                                         "garbage",
                                         save::Gzip(std::string(2 * save::kMaxSize, '\0')),
                                         holding(R"({"inventoryManagerData": 5})"),
                                         holding(economy::Record{{}, {{"coin", -1}}}.ToJson()),
                                         holding(5)};
    create_directories(saveFile.parent_path());
    for (size_t index = 0; index < files.size(); ++index) {
        ReplaceFile(saveFile, files[index], Durability::Unsynced);
        player.Launch();
        EXPECT_EQ(TakeLogged("The save is damaged"), 1) << index;
        // A damaged save is dropped as a whole: not even its readable keys survive, and the player
        // begins with the starting balance.
        EXPECT_FALSE(EconomyServices::Saves().HasKey(SaveKey("old")));
        EXPECT_GT(core().Get<Currency>().value, 0);
        Screenshot(index == 0 ? "damaged-save-en" : "damaged-save-fa");
        player.Tap("DamagedSave.ok");
        EXPECT_FALSE(player.Shows("DamagedSave"));
        player.engine().preferences.SetString(PreferenceKey("selected-locale"), "fa");
        player.Quit();

        // Earlier copies are never overwritten: the names run from .damaged over .damaged-2 to
        // .damaged-6, each with its file's exact bytes.
        const auto suffix = index == 0 ? ".damaged" : fmt::format(".damaged-{}", index + 1);
        EXPECT_TRUE(ReadFile(saveFile.string() + suffix) == files[index]) << index;
    }
    // The last quit left a good save, so this launch has nothing to tell.
    player.Launch();
    EXPECT_FALSE(player.Shows("DamagedSave"));
}

TEST_F(EconomyTest, AProgressiveViewLeavesAGainToItsSteps) {
    player.Launch();
    wallet().SetCurrencyBalance("fuel", 100);
    simulation.Step();
    const QQuickItem* views = Show(R"(
        property string texts: simple.text + " " + progressive.text
        SimpleCurrencyView { id: simple; currencyName: "fuel" }
        ProgressiveCurrencyView { id: progressive; currencyName: "fuel" })");
    // The argument is evaluated before the body runs, so the change is made first and the frame
    // then shows it. Its value is ignored.
    const auto textsAfter = [&](auto&&) {
        simulation.Step();
        return views->property("texts").toString().toStdString();
    };
    EXPECT_EQ(textsAfter(wallet().SetCurrencyBalance("gem", 5)), "100 100");
    // A loss appears in both views at once. The gain on the next line reaches only the simple
    // view, while the progressive one stays at 90 until steps arrive.
    EXPECT_EQ(textsAfter(wallet().SetCurrencyBalance("fuel", 90)), "90 90");
    EXPECT_EQ(textsAfter(wallet().SetCurrencyBalance("fuel", 1500)), "1.5K 90");
    EXPECT_EQ(textsAfter(ui().Create<EconomyCurrencyChangeStep>("fuel", 700.2)), "1.5K 700");
    // The end of another currency's flight must not release the fuel view.
    EXPECT_EQ(textsAfter(ui().Create<EconomyCurrencyChangedFinished>("gem", 5)), "1.5K 700");
    ui().Create<EconomyCurrencyChangeStep>("fuel", 1400.0);
    EXPECT_EQ(textsAfter(ui().Create<EconomyCurrencyChangedFinished>("fuel", 1500)), "1.5K 1.5K")
        << "the end outranks a step of the same frame";
}

TEST_F(EconomyTest, PurchaseButtonsTellTheirOutcome) {
    player.Launch();
    QQuickItem* views = Show(R"(
        property string told
        function tap() { blank.Buy(); gift.Buy(); pack.Purchase(); }
        EconomyPurchaseIAPButton { id: blank; onPurchaseFailure: parent.told += "blank " }
        EconomyPurchaseVirtualTransactionButton {
            id: gift; transactionKey: "freeItems"; onPurchaseSuccess: parent.told += "paid, "
        }
        ShopInAppPurchase {
            id: pack; transactionKey: "coin3"; onPurchaseFailure: parent.told += "no " + payout
        })");
    QMetaObject::invokeMethod(views, "tap");
    // The signals have arrived without a frame in between. The button without a transaction key
    // reports nothing, not even a failure, and the failed pack still knows its payout.
    EXPECT_EQ(views->property("told").toString().toStdString(), "paid, no 12,000");
}

}  // namespace
}  // namespace zidu

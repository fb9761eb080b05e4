/*
 * Drives an Economy built from a small catalog through purchases, wallet changes and a save and
 * restore. The fixture logs the events of the transaction manager, so the tests can check both the
 * resulting state and the order of what was announced. FakeStore stands in for the device's store
 * and lets a test decide when and how a purchase is answered.
 */
#include "platform/economy/economy.h"

#include <gmock/gmock.h>

#include "platform/economy/catalog_reader.h"
#include "platform/engine/owner.h"

namespace zidu::economy {
namespace {

using testing::ElementsAre;

// The amounts are chosen for the tests: "twice" costs 120 coins in two parts of 60 against a
// balance of 100, and "brew" needs potions, of which there are none at the start.
Catalog SmallCatalog() {
    Catalog catalog;
    ReadCatalogFile(R"({
      "currencies": [{"key": "coin", "initialBalance": 100}],
      "items": [{"key": "hat", "initialAllocation": 1, "mutableProperties": {"worn": false, "end": 0.0}},
                {"key": "potion", "stackable": true}],
      "transactions": [
        {"key": "twice", "costs": [{"coin": 60}, {"coin": 60}], "payout": [{"hat": 2}]},
        {"key": "brew", "costs": [{"coin": 10}, {"potion": 3}, {"hat": 1}]},
        {"key": "pack", "inAppPurchase": true, "payout": [{"coin": 500}]}]})",
                    catalog);
    return catalog;
}

struct FakeStore : DeviceStore {
    bool IsInitialized() const override { return true; }
    // The callback is kept instead of called, so the purchase stays open until the test calls
    // finish. A later purchase replaces the one kept.
    void BeginPurchase(const std::string&, Finish whenDone) override { finish = whenDone; }
    Finish finish;
};

class EconomyLibraryTest : public testing::Test {
protected:
    EconomyLibraryTest() { Listen(library.transactions); }

    // Takes the manager as an argument, so that a second economy can write to the same log.
    void Listen(TransactionManager& manager) {
        manager.transactionInitiated.Subscribe(owner, [this](auto&) { log.push_back("begun"); });
        manager.transactionSucceeded.Subscribe(owner, [this](auto&) { log.push_back("done"); });
        manager.transactionFailed.Subscribe(owner,
                                            [this](auto&, auto&) { log.push_back("failed"); });
    }

    auto Buy(std::string_view key, const TransactionManager::ItemIds& ids = {}) {
        return library.transactions.BeginTransaction(*library.catalog.Find<BaseTransaction>(key),
                                                     ids);
    }

    // With no record given, the economy starts from the catalog's initial values: 100 coins and
    // one hat. The references below point into its catalog, so it has to be declared before them.
    Economy library{SmallCatalog(), std::nullopt};
    const Currency& coin = *library.catalog.Find<Currency>("coin");
    const StackableInventoryItemDefinition& potion =
        *library.catalog.Find<StackableInventoryItemDefinition>("potion");
    const ItemPtr hat = library.inventory.items().front();
    Owner owner;
    std::vector<std::string> log;
};

TEST_F(EconomyLibraryTest, CostsAreCoveredTogetherOrNothingChanges) {
    // Each half of "twice" would fit the balance alone, so the two have to be added up before they
    // are compared with it. For "brew" the coins and the hat are there but not the potions, and
    // neither of the two may be taken.
    const Record before = library.ToRecord();
    EXPECT_TRUE(Buy("twice")->error);
    EXPECT_TRUE(Buy("brew")->error);
    EXPECT_EQ(library.ToRecord(), before);
    EXPECT_FALSE(library.hasUnsavedChanges);

    library.wallet.Set(coin, 120);
    EXPECT_FALSE(Buy("twice")->error);
    EXPECT_EQ(library.wallet.Get(coin), 0);
    // The hat from the start and the two paid out.
    EXPECT_EQ(library.inventory.items().size(), 3);
    EXPECT_THAT(log, ElementsAre("begun", "failed", "begun", "failed", "begun", "done"));
}

TEST_F(EconomyLibraryTest, ItemsAreSpentOldestFirstUnlessNamed) {
    const ItemPtr older = library.inventory.CreateItem(potion, 2);
    const ItemPtr newer = library.inventory.CreateItem(potion, 5);
    // Only the named items may be used: the older stack holds 2 of the 3 potions needed, and the
    // newer one is not drawn on, though it has 5.
    EXPECT_TRUE(Buy("brew", {older->id(), hat->id()})->error);

    // The 3 potions are the 2 of the older stack, which empties it, and 1 of the newer, which
    // keeps 4.
    EXPECT_FALSE(Buy("brew")->error);
    EXPECT_EQ(older->quantity(), 0);
    EXPECT_EQ(newer->quantity(), 4);
    EXPECT_TRUE(hat->hasBeenDiscarded());
    // A discarded item can still be read through a pointer that was kept, but no longer changed.
    EXPECT_FALSE(hat->GetMutableProperty("worn").AsBool());
    EXPECT_THROW(hat->SetMutableProperty("worn", true), std::logic_error);
}

TEST_F(EconomyLibraryTest, ABalanceNeitherGoesNegativeNorOverflows) {
    // Each call is refused as a whole and not cut down to what would fit: 101 is more than the
    // balance, and 100 added to the maximum goes past it.
    EXPECT_FALSE(library.wallet.Remove(coin, 101));
    EXPECT_FALSE(library.wallet.Add(coin, -1));
    EXPECT_FALSE(library.wallet.Add(coin, Wallet::kMaxBalance));
    EXPECT_EQ(library.wallet.Get(coin), 100);
}

TEST_F(EconomyLibraryTest, AStorePurchaseNeedsTheStoreAndPaysWhenItAnswers) {
    // Without a store the purchase fails before it begins, so not even "failed" is logged.
    EXPECT_TRUE(Buy("pack")->error);
    EXPECT_THAT(log, ElementsAre());

    FakeStore store;
    Economy withStore{SmallCatalog(), std::nullopt, &store};
    Listen(withStore.transactions);
    const auto& pack = *withStore.catalog.Find<BaseTransaction>("pack");
    const auto declined = withStore.transactions.BeginTransaction(pack);
    EXPECT_FALSE(declined->isDone);
    // A purchase of the same pack is refused while the first still waits. This refusal is not
    // logged either, so the log at the end holds two purchases and not three.
    EXPECT_TRUE(withStore.transactions.BeginTransaction(pack)->error);
    store.finish("declined");
    EXPECT_EQ(declined->error, "declined");

    withStore.transactions.BeginTransaction(pack);
    // A finish without an error is a success, and only now is the payout made: 100 + 500 = 600.
    store.finish(std::nullopt);
    EXPECT_EQ(withStore.wallet.Get(*withStore.catalog.Find<Currency>("coin")), 600);
    EXPECT_THAT(log, ElementsAre("begun", "failed", "begun", "done"));
}

TEST_F(EconomyLibraryTest, TheRecordKeepsEverythingEvenWhatTheCatalogLacks) {
    // The default in the catalog fixes a property's type: "end" is a number and takes an integer,
    // but not NaN, and "worn" takes no text.
    hat->SetMutableProperty("end", 1'742'472'000);
    EXPECT_THROW(hat->SetMutableProperty("end", std::nan("")), std::invalid_argument);
    EXPECT_THROW(hat->SetMutableProperty("worn", "yes"), std::invalid_argument);
    library.inventory.CreateItem(potion, 9);
    library.SetNote("shop", R"(["a"])");
    Record record = library.ToRecord();
    // The catalog has neither a wand nor a pearl. They are put in front, so the comparison also
    // shows that the order is kept.
    record.items.insert(record.items.begin(), {"wand", "w", 1, {{"colour", "red"}}});
    record.balances.insert(record.balances.begin(), {"pearl", 3});

    Economy restored(SmallCatalog(), Record::FromJson(record.ToJson()));
    EXPECT_EQ(restored.ToRecord(), record);
    // The id of a new item must not be one that a restored item has, or FindItem could give the
    // other item.
    const ItemPtr another =
        restored.inventory.CreateItem(*restored.catalog.Find<InventoryItemDefinition>("hat"));
    EXPECT_EQ(restored.inventory.FindItem(another->id()), another);
}

TEST(EconomyRecordTest, ItsStoredFormIsFixed) {
    // Stored records depend on these exact names, "Equiped" with its spelling included, and on the
    // version. Lists with nothing in them are still written, as empty arrays.
    const Record record{{{"hat", "1", 1, {{"Equiped", true}}}}, {{"coin", 5}}};
    EXPECT_EQ(record.ToJson(),
              R"({"inventoryManagerData":{"items":[{"definitionKey":"hat","id":"1","quantity":1,)"
              R"("mutableProperties":[{"key":"Equiped","value":true}]}],"itemLists":[],)"
              R"("itemMaps":[]},"walletData":{"balances":[{"currencyKey":"coin","balance":5}]},)"
              R"("rewardManagerData":{"rewards":[]},"version":1})");
}

}  // namespace
}  // namespace zidu::economy

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <thread>

#include "backend/game_backend.h"
#include "monetisation/store/purchase_manager.h"
#include "monetisation/store/unpaid_purchases.h"
#include "platform/ui/localization.h"
#include "shell/components/purchases.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"
#include "support/harness/backend_calls.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

// The game's store against the real server. The server answers in real time, so these run Qt's
// event loop between frames.
class StoreOnlineTest : public GameTest {
protected:
    StoreOnlineTest() : server(QStringList{}), calls(server.url().port()) {
        publicKey = calls.Call("GET", "/v1/purchases/key").body.value("public_key", "");
    }

    // Launches the game signed in, with its store open.
    void Open(const std::string& key) {
        SignInTo(player, server.url());
        player.options.storePublicKey = key;
        player.IsRunning() ? player.Relaunch() : player.Launch();
        ASSERT_TRUE(RunOnline([&] {
            const Engine::Scope scope(player.engine());
            return PurchaseManager::instance().purchases().IsInitialized();
        })) << server.Log();
    }

    std::int64_t Balance(std::string_view currency) {
        const Engine::Scope scope(player.engine());
        return EconomyServices::CurrencyService().GetCurrencyBalance(currency);
    }
    std::string Token() {
        const Engine::Scope scope(player.engine());
        return GameBackend::instance().Session()->token;
    }
    // What the server still holds for the player to consume.
    size_t Owned() { return Owned(Token()); }
    size_t Owned(const std::string& token) {
        return calls.Call("GET", "/v1/purchases", nullptr, token).body["purchases"].size();
    }
    bool Noted() {
        const Engine::Scope scope(player.engine());
        return EconomyServices::Saves().HasKey(SavedUnpaidPurchases::kKey);
    }
    // Lets answers arrive, but runs no frame, so the game handles none of them.
    [[nodiscard]] bool Receive(const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + kPatience; !done();) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Confirms the sheet and runs no frame after it: the purchase leaves at once, and its answer
    // waits for the caller, however fast the server is.
    void ConfirmWithoutAFrame() {
        player.TapAt(player.CentreOf(player.Item("StorePurchase.confirm")));
    }
    // Lets whatever is still on its way arrive.
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            simulation.Step();
        }
    }

    ServerProcess server;
    BackendCalls calls;
    std::string publicKey;
};

TEST_F(StoreOnlineTest, ACoinPackBoughtOnTheSheetPaysOnceAndCountsOnce) {
    Open(publicKey);
    const std::int64_t coins = Balance("coin");
    player.Tap("TopBar.gems.add");
    EXPECT_TRUE(player.ShowsText("250,000 rials"));
    player.Tap("Shop.coin1");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    EXPECT_TRUE(player.ShowsText("TEST PURCHASE"));
    Screenshot("store_sheet");

    // Cancelled, it buys nothing and says so; so too in Persian.
    player.Tap("StorePurchase.cancel");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("PackNotBought"); }));
    player.Tap("PackNotBought.ok");
    {
        const Engine::Scope scope(player.engine());
        Localization::instance().Select("fa");
    }
    EXPECT_TRUE(player.ShowsText("250,000 ریال"));
    Screenshot("store_tab_fa");
    player.Tap("Shop.coin1");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    EXPECT_TRUE(player.ShowsText("خرید آزمایشی"));
    Screenshot("store_sheet_fa");
    player.Tap("StorePurchase.cancel");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("PackNotBought"); }));
    player.Tap("PackNotBought.ok");

    player.Tap("Shop.coin1");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    player.Tap("StorePurchase.confirm");
    ASSERT_TRUE(RunOnline([&] { return Balance("coin") > coins; })) << server.Log();
    Settle();
    EXPECT_EQ(Balance("coin"), coins + 2000);
    EXPECT_EQ(core().Get<PurchaseCount>().value, 1);
    EXPECT_FLOAT_EQ(core().Get<TotalPurchaseAmount>().value, 0.5F);
    EXPECT_EQ(Owned(), 0u);
    // The purchase's analytics, in the file of the second sink: the price as it is, unscaled.
    const std::string analytics = player.engine().dataFolder.Read("analytics.jsonl").value_or("");
    EXPECT_THAT(analytics,
                testing::HasSubstr(R"({"revenue":{"price":250000,"currency":"IRR",)"
                                   R"("productId":"coin1","receipt":{"transactionId":)"));
}

// A product that is not a pack of coins or gems says what it is, not "20 coins".
TEST_F(StoreOnlineTest, TheSheetNamesAPassByItsOwnName) {
    Open(publicKey);
    const auto ask = [&](std::string_view product) {
        {
            const Engine::Scope scope(player.engine());
            EconomyServices::TransactionService().PurchaseTransaction(product);
        }
        ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    };
    ask("comdovrektilepass_vip");
    EXPECT_TRUE(player.ShowsText("VIP pass"));
    EXPECT_TRUE(player.ShowsText("1,500,000 rials"));
    EXPECT_FALSE(player.ShowsText("20 coins"));
    player.Tap("StorePurchase.cancel");
    ASSERT_TRUE(RunOnline([&] { return !player.Shows("StorePurchase.confirm"); }));
    simulation.Wait(0.5s);
    if (player.Shows("PackNotBought.ok")) {
        player.Tap("PackNotBought.ok");
    }

    ask("comdovrektilepass_supervip");
    EXPECT_TRUE(player.ShowsText("Super VIP pass"));
    player.Tap("StorePurchase.cancel");
}

TEST_F(StoreOnlineTest, APurchaseRecordedBeforeTheGameWasKilledPaysOnceAtTheNextStart) {
    Open(publicKey);
    const std::int64_t gems = Balance("gem");
    // The server has recorded it; the game never heard back.
    ASSERT_EQ(calls
                  .Call("POST", "/v1/purchases",
                        {{"product_id", "gem2"}, {"developer_payload", "a"}}, Token())
                  .status,
              200);
    Open(publicKey);
    ASSERT_TRUE(RunOnline([&] { return Balance("gem") > gems; })) << server.Log();
    Settle();
    EXPECT_EQ(Balance("gem"), gems + 110);
    EXPECT_EQ(core().Get<PurchaseCount>().value, 1);
    EXPECT_EQ(Owned(), 0u);

    Open(publicKey);
    Settle();
    EXPECT_EQ(Balance("gem"), gems + 110);
    EXPECT_EQ(core().Get<PurchaseCount>().value, 1);
}

// The game is killed at each point on the way from the sheet to the payment. The server's answers
// are handled at the start of a frame, so a kill between two frames stops the game exactly there.
TEST_F(StoreOnlineTest, APurchaseKilledAnywhereOnItsWayPaysExactlyOnce) {
    struct Case {
        std::string name;
        std::function<bool()> reach;
        size_t owned;  // as the server has it at the kill
        bool noted;
    };
    const auto gems = [this] { return Balance("gem"); };
    std::int64_t before = 0;
    const Case cases[] = {
        {"before the purchase is noted", [&] { return Receive([&] { return Owned() == 1; }); }, 1,
         false},
        // The consume is asked in the frame that notes the purchase, and leaves once the network
        // runs.
        {"as its consume is asked", [&] { return RunOnline([&] { return Noted(); }); }, 1, true},
        {"after the consume, before the payment",
         [&] {
             return RunOnline([&] { return Noted(); }) && Receive([&] { return Owned() == 0; });
         },
         0, true},
        {"in the frame of the payment", [&] { return RunOnline([&] { return gems() > before; }); },
         0, false},
    };
    Open(publicKey);
    for (const Case& kill : cases) {
        before = gems();
        {
            const Engine::Scope scope(player.engine());
            EconomyServices::TransactionService().PurchaseTransaction("gem2");
        }
        ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
        ConfirmWithoutAFrame();
        ASSERT_TRUE(kill.reach()) << kill.name << server.Log();
        const std::string token = Token();
        EXPECT_EQ(Noted(), kill.noted) << kill.name;
        player.Kill();
        EXPECT_EQ(Owned(token), kill.owned) << kill.name;

        Open(publicKey);
        ASSERT_TRUE(RunOnline([&] { return gems() > before && !Noted(); }))
            << kill.name << server.Log();
        Settle();
        EXPECT_EQ(gems(), before + 110) << kill.name;
        EXPECT_EQ(Owned(), 0u) << kill.name;
        // Nothing is left to pay again: the file is as one from before there were notes.
        Open(publicKey);
        Settle();
        EXPECT_EQ(gems(), before + 110) << kill.name;
        EXPECT_FALSE(Noted()) << kill.name;
    }
}

// A data layer may keep the economy's record in a file of its own, which the payment's frame writes
// before the save file. Put back as it was, the save file is what a kill between the two leaves.
TEST_F(StoreOnlineTest, AKillBetweenTheRecordsOwnFileAndTheSaveFilePaysOnce) {
    std::string config = *Assets().Read("config/GameFoundationConfig.json");
    const std::string_view shipped = "NakamaES3Persistence";
    player.OverrideAsset("config/GameFoundationConfig.json",
                         config.replace(config.find(shipped), shipped.size(), "LocalPersistence"));
    const auto noted = [&] {
        const Engine::Scope scope(player.engine());
        return SavedUnpaidPurchases().Noted().size();
    };
    Open(publicKey);
    const std::int64_t before = Balance("gem");
    {
        const Engine::Scope scope(player.engine());
        EconomyServices::TransactionService().PurchaseTransaction("gem2");
    }
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    ConfirmWithoutAFrame();
    ASSERT_TRUE(RunOnline([&] { return noted() == 1; }) && Receive([&] { return Owned() == 0; }))
        << server.Log();
    const auto saveFile = player.options.engine.dataFolder / "SaveFile.es3";
    const std::optional<std::string> unpaid = ReadFile(saveFile);
    ASSERT_TRUE(RunOnline([&] { return Balance("gem") > before; }));
    player.Kill();
    ReplaceFile(saveFile, *unpaid, Durability::Unsynced);

    Open(publicKey);
    Settle();
    EXPECT_EQ(Balance("gem"), before + 110);
    EXPECT_EQ(noted(), 0u);

    // A note that an earlier version left in the save file moves into the record, on disk.
    {
        const Engine::Scope scope(player.engine());
        EconomyServices::Saves().SetString(SavedUnpaidPurchases::kKey,
                                           R"([{"order_id":"old","product_id":"gem2"}])");
    }
    EXPECT_EQ(noted(), 1u);
    EXPECT_FALSE(Noted());
    EXPECT_THAT(ReadFile(player.options.engine.dataFolder / "ES3GameFoundationSave").value_or(""),
                testing::HasSubstr(R"(\"order_id\":\"old\")"));
}

TEST_F(StoreOnlineTest, AReceiptThatDoesNotVerifyPaysNothing) {
    // The key of some other server.
    std::string otherKey = publicKey;
    otherKey[0] = otherKey[0] == 'A' ? 'B' : 'A';
    Open(otherKey);
    const std::int64_t coins = Balance("coin");
    player.Tap("TopBar.gems.add");
    player.Tap("Shop.coin1");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    player.Tap("StorePurchase.confirm");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("PackNotBought"); }));
    Settle();
    EXPECT_EQ(Balance("coin"), coins);
    EXPECT_EQ(core().Get<PurchaseCount>().value, 0);
    EXPECT_EQ(TakeLogged("does not verify"), 1);
}

}  // namespace
}  // namespace zidu

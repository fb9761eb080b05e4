#include <QCoreApplication>
#include <thread>

#include "monetisation/store/purchase_manager.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"
#include "support/harness/backend_calls.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

// The paid passes, bought in the store's sandbox on the real server, which answers in real time.
class TilePassOnlineTest : public GameTest {
protected:
    TilePassOnlineTest() : server(QStringList{}), calls(server.url().port()) {
        const std::string key = calls.Call("GET", "/v1/purchases/key").body.value("public_key", "");
        SignInTo(player, server.url());
        player.options.storePublicKey = key;
    }

    void Launch() {
        player.IsRunning() ? player.Relaunch() : player.Launch();
        ASSERT_TRUE(RunOnline([&] {
            const Engine::Scope scope(player.engine());
            return PurchaseManager::instance().purchases().IsInitialized();
        })) << server.Log();
    }
    TilePassService& Pass() { return TilePassService::instance(player.engine()); }
    std::int64_t Balance(std::string_view currency) {
        return EconomyServices::CurrencyService().GetCurrencyBalance(currency);
    }
    CoreEntity PaidTile(int index) {
        return core().EntityWith<&TilePassTransactionVIPIndex::value>(index);
    }
    void Buy(void (TilePassService::*request)()) {
        (Pass().*request)();
        ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
        player.Tap("StorePurchase.confirm");
    }

    ServerProcess server;
    BackendCalls calls;
};

int CountNamed(const QQuickItem& item, const QString& name) {
    int count = item.objectName() == name ? 1 : 0;
    for (const QQuickItem* child : item.childItems()) {
        count += CountNamed(*child, name);
    }
    return count;
}

TEST_F(TilePassOnlineTest, TheVipPassBoughtInTheStoreOpensThePaidRewardsAlreadyPassedOnce) {
    Launch();
    EconomyServices::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    simulation.Wait(0.1s);
    ASSERT_TRUE(core().Has<TilePassActive>());
    // A won match, and the way back to the menu, where the badge learns of the fuel.
    Pass().AddTilePass(4);
    Pass().TilePassWinGame();
    simulation.Wait(0.1s);
    Pass().CloseGame();
    simulation.Wait(1s);
    if (!player.Shows("TilePass")) {
        player.Tap("MainMenu.tilePass");
    }
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("TilePassOnBoarding.claim"); }));
    ASSERT_TRUE(simulation.RunUntil([&] { return !core().Has<TilePassStepUnderWay>(); }));
    simulation.Wait(0.5s);
    player.Tap("TilePassOnBoarding.claim");
    simulation.Wait(0.5s);
    ASSERT_EQ(core().Get<TilePassNextRewardIndex>().value, 3);
    const int badge = core().Get<TilePassNotificationCount>().value;

    // From the locked paid reward, which the track left below the plane, to the shop, and from
    // its button to the store's sheet.
    player.Drag("TilePass.track", {0, -1500});
    simulation.Wait(2s);
    player.Tap("TilePass.vip.1");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("TilePassVIPShop.vip"); }));
    player.Tap("TilePassVIPShop.vip");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("StorePurchase.confirm"); }));
    player.Tap("StorePurchase.confirm");
    ASSERT_TRUE(RunOnline([&] { return core().Has<TilePassVIPActive>(); })) << server.Log();
    EXPECT_EQ(core().Get<TilePassNotificationCount>().value, badge + 3);
    for (int tile = 0; tile < 3; ++tile) {
        EXPECT_TRUE(PaidTile(tile).Has<TilePassGiveReward>()) << tile;
    }
    EXPECT_FALSE(PaidTile(3).Has<TilePassGiveReward>());

    // The paid reward of a tile passed before the purchase, claimed by its own button.
    ASSERT_TRUE(RunOnline([&] { return player.Shows("TilePass.vip.1.claim"); }));
    EXPECT_FALSE(player.Shows("TilePass.vip.3.claim"));
    // Until the free rewards' floating pictures have gone.
    simulation.Wait(1.5s);
    const std::int64_t coins = Balance("coin");
    player.Tap("TilePass.vip.1.claim");
    simulation.Wait(0.3s);
    EXPECT_TRUE(PaidTile(1).Has<TilePassClaimed>());
    EXPECT_EQ(Balance("coin"), coins + 250);
    EXPECT_EQ(CountNamed(*player.Item("TilePass").parentItem(), "FloatingReward"), 1);
    EXPECT_FALSE(player.Shows("TilePass.vip.1.claim"));

    Pass().TilePassClickClaimAll();
    simulation.Wait(0.1s);
    // The free rewards went with the on-boarding; the two other paid ones of 250 remain.
    EXPECT_EQ(Balance("coin"), coins + 3 * 250);
    EXPECT_EQ(core().Get<TilePassNotificationCount>().value, 0);

    // The super pass can still be bought; its fuel flies the plane on at the next showing.
    Buy(&TilePassService::BuySuperVIP);
    ASSERT_TRUE(RunOnline([&] { return core().Has<TilePassSuperVIPActive>(); })) << server.Log();
    EXPECT_EQ(Balance("fuel"), 20);

    simulation.Wait(6s);
    Launch();
    EXPECT_TRUE(core().Has<TilePassVIPActive>());
    EXPECT_TRUE(core().Has<TilePassSuperVIPActive>());
    EXPECT_EQ(Balance("fuel"), 20) << "a consumed pass pays out no more";
    EXPECT_EQ(Balance("coin"), coins + 3 * 250);
    EXPECT_TRUE(PaidTile(1).Has<TilePassClaimed>());
}

}  // namespace
}  // namespace zidu

#include <gmock/gmock.h>

#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/services/economy_services.h"
#include "shell/services/exchange_rate_service.h"
#include "shell/services/purchase_manager.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using PurchaseSuccessTest = GameTest;

TEST_F(PurchaseSuccessTest, EachPurchaseOfAFrameCountsAndOnlyAVirtualKeyIsRunAgain) {
    player.Launch();
    player.MakeCurrent();
    const auto coins = [] { return EconomyServices::CurrencyService().GetCurrencyBalance("coin"); };
    const std::int64_t before = coins();
    core().Replace<Country>("Iran");
    // Rials count in units of 500,000 whatever the exchange rate.
    ZiduApp::Services().Get<IExchangeRateService>()->UpdateUSDToIRRExchangeRate(1);
    // Two packs completed in one frame, which have paid out already, and a key of a virtual
    // transaction that pays 50 coins.
    core().Create<BuySuccessful>("coin1");
    core().Create<BuySuccessful>("gem1");
    core().Create<BuySuccessful>("freeItems");
    simulation.Step();
    simulation.Step();
    EXPECT_EQ(core().Get<PurchaseCount>().value, 3);
    // 250,000 and 250,000 rials in units of 500,000; the free items have no price.
    EXPECT_FLOAT_EQ(core().Get<TotalPurchaseAmount>().value, 1.0F);
    EXPECT_EQ(coins(), before + 50);

    // Elsewhere the table's dollar price is added.
    core().Replace<Country>("Germany");
    core().Create<BuySuccessful>("coin1");
    simulation.Step();
    EXPECT_FLOAT_EQ(core().Get<TotalPurchaseAmount>().value, 1.99F);
}

TEST_F(PurchaseSuccessTest, ARialPriceInDollarsFollowsTheRateThatTheServerGives) {
    player.Launch();
    player.MakeCurrent();
    auto& manager = *ZiduApp::Services().Get<IZiduPurchaseManager>();
    auto& rates = *ZiduApp::Services().Get<IExchangeRateService>();
    EXPECT_EQ(rates.GetUSDToIRRExchangeRate(), 800'000);
    EXPECT_FLOAT_EQ(manager.GetUSDPrice("coin2"), 0.75F);  // 600,000 rials
    rates.UpdateUSDToIRRExchangeRate(600'000);
    EXPECT_FLOAT_EQ(manager.GetUSDPrice("coin2"), 1.0F);
    rates.UpdateUSDToIRRExchangeRate(0);
    EXPECT_EQ(rates.GetUSDToIRRExchangeRate(), 600'000);
    EXPECT_FLOAT_EQ(manager.GetUSDPrice("nothing"), 0.0F);
}

}  // namespace
}  // namespace zidu

#include <gmock/gmock.h>

#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/services/gf_service.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using PurchaseSuccessTest = GameTest;

TEST_F(PurchaseSuccessTest, EachPurchaseOfAFrameCountsAndOnlyAVirtualKeyIsRunAgain) {
    player.Launch();
    player.MakeCurrent();
    const auto coins = [] { return GFService::CurrencyService().GetCurrencyBalance("coin"); };
    const std::int64_t before = coins();
    core().Replace<Country>("Iran");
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
}

}  // namespace
}  // namespace zidu

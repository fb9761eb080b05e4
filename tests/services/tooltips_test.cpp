/*
 * Checks tooltips from their geometry to the running screen. The first test calls PlaceTooltip on
 * plain rectangles without launching a player. The others launch one, open tooltips through the
 * currency hints or the service, and check what is shown, where it lies and when it goes away.
 */
#include "platform/ui/localization.h"
#include "services/tooltips/tooltip_layout.h"
#include "shell/zidu_app.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using enum TooltipType;

TEST(TooltipLayoutTest, ItLiesOnTheNamedSideAndStaysOnTheScreen) {
    const QRectF screen(0, 0, 1080, 1920);
    // Covers 500 to 580 across and 900 to 980 down. Y grows downwards, so a box above it has the
    // smaller value.
    const QRectF target(500, 900, 80, 80);
    const QSizeF size(400, 120);
    const auto place = [&](TooltipType type) { return PlaceTooltip(type, size, target, screen); };

    EXPECT_LT(place(RewardTopCenter).box.bottom(), target.top());
    EXPECT_LT(place(RewardLeft).box.right(), target.left());
    EXPECT_GT(place(TextBotLeftToCenterGrowRight).box.center().x(), target.right());
    EXPECT_EQ(place(TextTopRightToLeftGrowLeft).arrow->x(), target.left());
    // With an empty target the box goes to the middle of the screen, x 540 and y 960, though the
    // type names a side.
    EXPECT_EQ(PlaceTooltip(RewardLeft, size, {}, screen).box.center(), screen.center());

    // This target's centre is at x 1000, so a box 400 wide centred on it would reach 1200 on a
    // screen of 1080. The box moves inwards and the arrow stays at 1000.
    const QRectF corner(960, 20, 80, 80);
    const TooltipPlace squeezed = PlaceTooltip(TextBotCenterGrowCenter, size, corner, screen);
    EXPECT_TRUE(screen.contains(squeezed.box));
    EXPECT_EQ(squeezed.arrow->x(), corner.center().x());
}

using TooltipsTest = GameTest;

TEST_F(TooltipsTest, TheCurrenciesExplainThemselvesOneAtATimeAndSwallowNoTap) {
    player.Launch();
    for (const std::string locale : {"en", "fa"}) {
        Localization::instance().Select(locale);
        simulation.Step();
        player.Tap("TopBar.coins.hint");
        EXPECT_TRUE(player.ShowsText(Localization::instance().Text("hint.coins")));
        Screenshot("tooltip-" + locale);
        player.Tap("TopBar.gems.hint");
        EXPECT_TRUE(player.ShowsText(Localization::instance().Text("hint.gems")));
        EXPECT_FALSE(player.ShowsText(Localization::instance().Text("hint.coins")));
    }
    // Without another tap, the tooltip has to be gone after six seconds.
    simulation.Wait(6s);
    EXPECT_FALSE(player.Shows("Tooltip"));

    player.Tap("TopBar.coins.hint");
    // One tap outside the tooltip does two things: it closes it and still opens the settings.
    player.Tap("TopBar.settings");
    EXPECT_TRUE(player.Shows("Settings"));
    EXPECT_FALSE(player.Shows("Tooltip"));
}

TEST_F(TooltipsTest, ARewardShowsARowForEachPayout) {
    player.Launch();
    economy::Currency coin;
    coin.staticProperties.emplace("icon", "icons/coin");
    economy::InventoryItemDefinition gift;
    gift.staticProperties.emplace("icon", "icons/gift");
    economy::BaseTransaction prize;
    // The payout points at the two locals above, so they must outlive its use.
    prize.payout = {{&coin, 2500}, {&gift, 3}};

    const QQuickItem& button = player.Item("MainMenu.playOnline");
    Service<ITooltipService>().ShowRewardTooltip(prize, "icon", &button, RewardTopCenter);
    simulation.Wait(0.3s);
    EXPECT_TRUE(player.ShowsText("2,500"));
    EXPECT_TRUE(player.ShowsText("x  3"));
    const QQuickItem& tooltip = player.Item("Tooltip");
    // The centre plus half the height is the tooltip's bottom edge, which must lie above the
    // button's top edge.
    EXPECT_LT(player.CentreOf(tooltip).y() + tooltip.height() / 2,
              player.CentreOf(button).y() - button.height() / 2);
    Screenshot("tooltip-reward");
}

}  // namespace
}  // namespace zidu

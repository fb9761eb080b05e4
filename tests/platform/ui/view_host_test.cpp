#include "platform/ui/view_host.h"

#include "platform/ui/stage.h"
#include "shell/components/profile.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class ViewHostTest : public GameTest {
protected:
    // Whether the view of that name exists, shown or not.
    static bool Built(const char* name) {
        return Stage::instance().canvas().findChild<QObject*>(name) != nullptr;
    }
};

TEST_F(ViewHostTest, AHostedScreenIsBuiltWhenFirstShownAndLetGoOnceLeftAWhile) {
    player.Launch();
    EXPECT_FALSE(Built("UserDetails"));
    EXPECT_FALSE(Built("ClanReport")) << "a popup";
    EXPECT_TRUE(Built("TopBar")) << "not hosted";

    player.Tap("TabBar.clan");
    ASSERT_TRUE(player.Shows("Clan"));
    EXPECT_TRUE(player.Item("TabBar.clan").property("selected").toBool()) << "the host's shown";

    player.Tap("TopBar.profile");
    ASSERT_TRUE(player.Shows("UserDetails"));
    player.PressBack();
    EXPECT_FALSE(player.Shows("UserDetails"));
    simulation.Wait(ViewHost::kLinger - 1s);
    EXPECT_TRUE(Built("UserDetails")) << "left a short while";
    player.Tap("TopBar.profile");
    player.PressBack();
    simulation.Wait(ViewHost::kLinger - 1s);
    EXPECT_TRUE(Built("UserDetails")) << "coming back begins the wait anew";
    simulation.Wait(2s);
    EXPECT_FALSE(Built("UserDetails"));

    // Built anew, it shows what the world holds now.
    core().Replace<NickName>("Shirin 7");
    player.Tap("TopBar.profile");
    ASSERT_TRUE(player.Shows("UserDetails"));
    EXPECT_EQ(player.Item("UserDetails.nickname").property("text"), "Shirin 7");
}

// The tab that the player chose is no part of the world: the host keeps it for the view built anew.
TEST_F(ViewHostTest, AScreenBuiltAnewShowsTheTabThePlayerLeftItOn) {
    player.Launch();
    for (const auto& [screen, tabs] :
         {std::pair{"TabBar.shop", "Shop.tabs"}, {"TabBar.leaderboard", "Leaderboard.tabs"}}) {
        player.Tap(screen);
        player.Tap(QString("%1.2").arg(tabs));
        ASSERT_EQ(player.Item(tabs).property("current"), 2) << screen;
        player.Tap("TabBar.home");
        simulation.Wait(ViewHost::kLinger + 1s);
        ASSERT_FALSE(Built(tabs));
        player.Tap(screen);
        EXPECT_EQ(player.Item(tabs).property("current"), 2) << screen;
    }
}

}  // namespace
}  // namespace zidu

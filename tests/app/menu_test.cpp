#include <QRegularExpression>
#include <ranges>

#include "platform/ui/descendants.h"
#include "platform/ui/localization.h"
#include "platform/ui/widgets/art.h"
#include "shell/components/profile.h"
#include "shell/nickname.h"
#include "shell/seat.h"
#include "shell/zidu_view_service.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using MenuTest = GameTest;

TEST_F(MenuTest, TheTopBarShowsThePlayerAndTheBalancesInTheirDigits) {
    player.Launch();
    core().Replace<Currency>(2450);
    core().Replace<Gem>(85);
    core().Replace<NickName>("Shirin 7");
    simulation.Wait(0.5s);
    EXPECT_TRUE(player.ShowsText("2,450"));
    EXPECT_TRUE(player.ShowsText("85"));
    EXPECT_EQ(player.Item("TopBar.profile").property("avatar"), "items/avatar_1");
    Screenshot("menu-en");

    player.Tap("TopBar.settings");
    player.Tap("Settings.persian");
    player.PressBack();
    EXPECT_TRUE(player.ShowsText("۲٬۴۵۰"));
    EXPECT_TRUE(player.ShowsText("Shirin 7"));
    Screenshot("menu-fa");
}

TEST_F(MenuTest, AGuestAndTheBotsGoByNamesOfEitherLanguage) {
    player.Launch();
    EXPECT_TRUE(player.ShowsText("Guest Player"));
    EXPECT_FALSE(player.ShowsText(QString::fromUtf8(kDefaultNickname))) << "what is stored";
    player.Tap("TopBar.settings");
    player.Tap("Settings.persian");
    player.PressBack();
    EXPECT_TRUE(player.ShowsText("مهمان"));
    player.Tap("TopBar.profile");
    EXPECT_EQ(player.Item("UserDetails.nickname").property("text"), "");
    player.PressBack();
    player.Tap("MainMenu.playOffline");
    player.Tap("OfflineMaps.play");
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("Gameborder"); }));
    simulation.Wait(1s);
    EXPECT_TRUE(player.ShowsText("مهمان")) << "at the table";
    EXPECT_FALSE(player.ShowsText(QString::fromUtf8(kDefaultNickname)));
    for (const Seat* seat : ZiduViewService::instance().Table().spots | std::views::drop(1)) {
        const QString name = Localization::instance().Text("bot." + seat->Name);
        EXPECT_TRUE(player.ShowsText(name) && !name.contains(QRegularExpression("[A-Za-z]")))
            << seat->Name;
    }
}

TEST_F(MenuTest, InAWindowOfAnyShapeTheFrameIsCentredAndTakesTaps) {
    for (const QSize size : {QSize(1400, 800), QSize(400, 900)}) {
        player.windowSize = size;
        player.Launch();
        const QQuickItem& menu = player.Item("MainMenu");
        const QRectF frame = menu.mapRectToScene(menu.boundingRect());
        EXPECT_NEAR(frame.center().x(), size.width() / 2.0, 1);
        EXPECT_NEAR(frame.center().y(), size.height() / 2.0, 1);
        EXPECT_NEAR(std::max(frame.width() / size.width(), frame.height() / size.height()), 1,
                    1e-6);
        Screenshot(fmt::format("window-{}", size.width()));

        const auto wallDimmed = [&] {
            for (const QQuickItem* item : player.window().window().contentItem()->childItems()) {
                if (item->property("dimmed").toBool()) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_FALSE(wallDimmed());
        player.Tap("TopBar.settings");
        EXPECT_TRUE(player.Shows("Settings"));
        EXPECT_TRUE(wallDimmed()) << "a popup darkens the wall with the frame";
        player.PressBack();
        EXPECT_FALSE(wallDimmed());
        player.Quit();
    }
}

TEST_F(MenuTest, EveryPopupsRosetteStandsClearOfTheTopBar) {
    player.Launch();
    const QQuickItem& coins = player.Item("TopBar.coins");
    const qreal barBottom = coins.mapRectToScene(coins.boundingRect()).bottom();
    struct Case {
        std::vector<const char*> taps;
        const char* popup;
    };
    for (const auto& [taps, popup] : {Case{{"TopBar.settings"}, "Settings"},
                                      {{"TopBar.profile", "UserDetails.statistics"}, "Statistics"},
                                      {{"MainMenu.dailyGift"}, "CardDailyGift"}}) {
        for (const char* tap : taps) {
            player.Tap(tap);
        }
        simulation.Wait(0.5s);
        std::vector<const Art*> rosettes;
        for (const Art* art : Descendants<Art>(player.Item(popup))) {
            if (art->key() == "ui/rosette") {
                rosettes.push_back(art);
            }
        }
        ASSERT_EQ(rosettes.size(), 1) << popup;
        EXPECT_GT(rosettes[0]->mapRectToScene(rosettes[0]->boundingRect()).top(), barBottom)
            << popup;
        for (size_t back = 0; back < taps.size(); ++back) {
            player.PressBack();
            simulation.Wait(0.5s);
        }
    }
}

}  // namespace
}  // namespace zidu

#include "app/composition.h"

namespace zidu {
namespace {

using enum ViewKind;

StreamId Signal(std::string name) { return {"signals", std::move(name)}; }
StreamId Tab(std::string name) { return {"TabBar", std::move(name)}; }

const ViewId kMainMenu{"Landing", "MainMenu"};
const ViewId kTopBar{"Bar", "TopBar"};
const ViewId kTabBar{"Bar", "TabBar"};

// Shown by "Show<name>". With no signal to hide it, it hides itself.
NavigationNode OverTable(const std::string& name, std::vector<StreamId> hiddenBy = {}) {
    return {.view = {"Game", name},
            .kind = Overlay,
            .shownBy = {Signal("Show" + name)},
            .hiddenBy = std::move(hiddenBy),
            .recorded = false};
}

}  // namespace

// Every named view of MainScene.qml, and the signals that show and hide it.
NavigationGraph MainNavigationGraph() {
    return {
        // The menus.
        {.view = kMainMenu,
         .shownBy = {Signal("ShowMainMenu")},
         .bars = {kTopBar, kTabBar},
         .alwaysClosesPopups = true},
        {.view = kTopBar, .kind = Bar, .recorded = false},
        {.view = kTabBar, .kind = Bar, .recorded = false},
        {.view = {"Popup", "Settings"}, .kind = Popup, .shownBy = {Signal("goToSetting")}},
        {.view = {"Popup", "DamagedSave"}, .kind = Popup, .shownBy = {Signal("showDamagedSave")}},
        {.view = {"Popup", "RateUs"}, .kind = Popup, .shownBy = {Signal("ShowRateUs")}},

        // Choosing and finding a match.
        {.view = {"Landing", "OfflineMaps"},
         .shownBy = {Signal("ShowOfflineMaps")},
         .bars = {kTopBar},
         .parent = kMainMenu},
        {.view = {"Landing", "OnlineMaps"},
         .shownBy = {Signal("ShowOnlineMaps")},
         .bars = {kTopBar},
         .parent = kMainMenu},
        {.view = {"Landing", "SelectBooster"},
         .shownBy = {Signal("ShowSelectBooster")},
         .bars = {kTopBar},
         .parent = ViewId{"Landing", "OnlineMaps"}},
        {.view = {"Popup", "BeforeGameXp"}, .kind = Popup, .shownBy = {Signal("ShowBeforeGameXp")}},
        {.view = {"Popup", "BeforeGameTrophy"},
         .kind = Popup,
         .shownBy = {Signal("ShowBeforeGameTrophy")}},
        {.view = {"Landing", "MatchFound"}, .shownBy = {Signal("GoToMatchFound")}},
        {.view = {"Popup", "ComingSoon"}, .kind = Popup, .shownBy = {Signal("ShowComingSoon ")}},
        {.view = {"Popup", "NoInternet"}, .kind = Popup, .shownBy = {Signal("ShowNoInternetView")}},
        {.view = {"Popup", "Resume"}, .kind = Popup, .shownBy = {Signal("Reconnect")}},
        {.view = {"Popup", "Rejoining"},
         .kind = Popup,
         .shownBy = {Signal("Rejoining")},
         .hiddenBy = {Signal("GoToGameBorder"), Signal("ConnectionProblem")},
         .recorded = false},
        {.view = {"Popup", "ConnectionProblem"},
         .kind = Popup,
         .shownBy = {Signal("ConnectionProblem")},
         .hiddenBy = {Signal("Rejoining")},
         .recorded = false},

        // The table. Whatever shows over it goes unrecorded: pausing needs it to be the last view.
        {.view = {"Game", "Gameborder"}, .shownBy = {Signal("GoToGameBorder")}},
        OverTable("SelectZiduView", {Signal("HideSelectZiduView")}),
        OverTable("WaitForSelectZiduView", {Signal("HideWaitForSelectZiduView")}),
        OverTable("ZiduView"),
        OverTable("SetResultView"),
        {.view = {"Game", "ChatPicker"},
         .kind = Popup,
         .shownBy = {Signal("ShowChat")},
         .hiddenBy = {Signal("HideChat")},
         .recorded = false},
        {.view = {"Popup", "LeaveGame"},
         .kind = Popup,
         .shownBy = {Signal("ShowLeaveGame")},
         .recorded = false},
        {.view = {"Game", "GameScoreView"}, .shownBy = {Signal("ShowGameScoreView")}},

        // The shop and the profile.
        {.view = {"Landing", "Shop"},
         .shownBy = {Signal("ShowShop"), {"Landing", "MainMenu"}, Tab("Shop")},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Tab("Shop")},
         .alwaysClosesPopups = true},
        {.view = {"Landing", "UserDetails"},
         .shownBy = {Signal("ShowUserDetails"), Tab("UserDetails")},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Tab("UserDetails")}},
        {.view = {"Landing", "Leaderboard"},
         .shownBy = {Tab("Leaderboard")},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Tab("Leaderboard")}},
        {.view = {"Leaderboard", "Reward"}, .kind = Popup, .shownBy = {{"Leaderboard", "Reward"}}},
        {.view = {"Popup", "LeaderboardReport"},
         .kind = Popup,
         .shownBy = {Signal("ShowLeaderboardReport")},
         .hiddenBy = {Signal("HideLeaderboardReport")}},
        {.view = {"Popup", "BuyItem"}, .kind = Popup, .shownBy = {Signal("ShowBuyItemView")}},
        {.view = {"Popup", "NotEnoughCurrency"},
         .kind = Popup,
         .shownBy = {Signal("ShowNotEnoughCurrencyView")},
         .recorded = false},
        {.view = {"Popup", "PackNotBought"},
         .kind = Popup,
         .shownBy = {Signal("ShowPackNotBought")}},

        // Gifts, rewards and statistics.
        {.view = {"Popup", "CardDailyGift"},
         .kind = Popup,
         .shownBy = {{"CardDailyGift", "ActiveFeature"}}},
        {.view = {"Reward", "RewardViewView"},
         .kind = Popup,
         .shownBy = {{"Reward", "Show"}},
         .hiddenBy = {{"Reward", "Hide"}}},
        {.view = {"Popup", "Statistics"}, .kind = Popup, .shownBy = {Signal("ShowStatistics")}},
    };
}

}  // namespace zidu

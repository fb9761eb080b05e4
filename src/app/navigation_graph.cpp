/*
 * Builds the table that the Navigation service is created with: a node for each named view, giving
 * its kind, the signal streams that show and hide it, the bars beside it and its parent.
 * MainNavigationGraph returns a fresh value on each call, and nothing here keeps state or reacts
 * to a signal itself. Nodes refer to one another by ViewId, so both strings of a parent or a bar
 * must match those of the node it means. OverTable fills in the fields that the overlays of the
 * table have in common.
 */
#include "app/composition.h"
#include "shell/navigation_signals.h"

namespace zidu {
namespace {

using enum ViewKind;
using enum Signals::Signal;

// Named once because many nodes below give it as their parent. The parents of SelectBooster and
// ClanCreate are spelled out in place instead, so renaming OnlineMaps or Clan means changing those
// strings as well.
const ViewId kMainMenu{"Landing", "MainMenu"};
// The two bars are nodes of their own without a shownBy signal, and a landing view names the ones
// it goes with in .bars. Shop, for example, lists both, SelectBooster the top bar alone and
// MatchFound neither.
const ViewId kTopBar{"Bar", "TopBar"};
const ViewId kTabBar{"Bar", "TabBar"};

// With no signal to hide it, it hides itself.
NavigationNode OverTable(const std::string& name, Signals::Signal shownBy,
                         std::vector<StreamId> hiddenBy = {}) {
    // Overlays differ only in their name and signals, so the "Game" group, the kind and the
    // unrecorded flag are fixed here. SelectZiduView passes HideSelectZiduView as its hiding
    // signal, while ZiduView and SetResultView pass none and get an empty list. The list is taken
    // by value and moved into the node, which spares a second copy of its streams. ChatPicker is
    // in the same group but is a Popup, so it is written out in full below.
    return {.view = {"Game", name},
            .kind = Overlay,
            .shownBy = {Stream(shownBy)},
            .hiddenBy = std::move(hiddenBy),
            .recorded = false};
}

}  // namespace

// Every named view of MainScene.qml, and the signals that show and hide it.
NavigationGraph MainNavigationGraph() {
    // Fields left out keep the defaults of NavigationNode, which is why the landing views state no
    // kind. Designated initializers must follow the order in which the struct declares its
    // members, so a new field goes where its neighbours have it. A node can have several showing
    // signals: Shop opens on ShowShop or ShopTab, and repeats ShopTab under .tabs. Rejoining and
    // ConnectionProblem replace each other, because the signal that shows one is in the other's
    // hiddenBy; GoToGameBorder hides Rejoining as well.
    return {
        // The menus.
        {.view = kMainMenu,
         .shownBy = {Stream(ShowMainMenu)},
         .bars = {kTopBar, kTabBar},
         .alwaysClosesPopups = true},
        {.view = kTopBar, .kind = Bar, .recorded = false},
        {.view = kTabBar, .kind = Bar, .recorded = false},
        {.view = {"Popup", "Settings"}, .kind = Popup, .shownBy = {Stream(ShowSettings)}},
        {.view = {"Popup", "DamagedSave"}, .kind = Popup, .shownBy = {Stream(ShowDamagedSave)}},
        {.view = {"Popup", "RateUs"}, .kind = Popup, .shownBy = {Stream(ShowRateUs)}},
        {.view = {"Popup", "StorePurchase"},
         .kind = Popup,
         .shownBy = {Stream(ShowStorePurchase)},
         .hiddenBy = {Stream(HideStorePurchase)}},
        {.view = {"Popup", "ForceOptionalUpdate"},
         .kind = Popup,
         .shownBy = {Stream(ShowForceOptionalUpdate)},
         .hiddenBy = {Stream(HideForceOptionalUpdate)}},

        // Choosing and finding a match.
        {.view = {"Landing", "OfflineMaps"},
         .shownBy = {Stream(ShowOfflineMaps)},
         .bars = {kTopBar},
         .parent = kMainMenu},
        {.view = {"Landing", "OnlineMaps"},
         .shownBy = {Stream(ShowOnlineMaps)},
         .bars = {kTopBar},
         .parent = kMainMenu},
        {.view = {"Landing", "SelectBooster"},
         .shownBy = {Stream(ShowSelectBooster)},
         .bars = {kTopBar},
         .parent = ViewId{"Landing", "OnlineMaps"}},
        {.view = {"Popup", "BeforeGameXp"}, .kind = Popup, .shownBy = {Stream(ShowBeforeGameXp)}},
        {.view = {"Popup", "BeforeGameTrophy"},
         .kind = Popup,
         .shownBy = {Stream(ShowBeforeGameTrophy)}},
        {.view = {"Landing", "MatchFound"}, .shownBy = {Stream(GoToMatchFound)}},
        {.view = {"Popup", "ComingSoon"}, .kind = Popup, .shownBy = {Stream(ShowComingSoon)}},
        {.view = {"Popup", "NoInternet"}, .kind = Popup, .shownBy = {Stream(ShowNoInternetView)}},
        {.view = {"Popup", "CannotSignIn"}, .kind = Popup, .shownBy = {Stream(ShowCannotSignIn)}},
        {.view = {"Popup", "Resume"}, .kind = Popup, .shownBy = {Stream(Reconnect)}},
        {.view = {"Popup", "Rejoining"},
         .kind = Popup,
         .shownBy = {Stream(Rejoining)},
         .hiddenBy = {Stream(GoToGameBorder), Stream(ConnectionProblem)},
         .recorded = false},
        {.view = {"Popup", "ConnectionProblem"},
         .kind = Popup,
         .shownBy = {Stream(ConnectionProblem)},
         .hiddenBy = {Stream(Rejoining)},
         .recorded = false},

        // The table. Whatever shows over it goes unrecorded: pausing needs it to be the last view.
        {.view = {"Game", "Gameborder"}, .shownBy = {Stream(GoToGameBorder)}},
        OverTable("SelectZiduView", ShowSelectZiduView, {Stream(HideSelectZiduView)}),
        OverTable("WaitForSelectZiduView", ShowWaitForSelectZiduView,
                  {Stream(HideWaitForSelectZiduView)}),
        OverTable("ZiduView", ShowZiduView),
        OverTable("SetResultView", ShowSetResultView),
        {.view = {"Game", "ChatPicker"},
         .kind = Popup,
         .shownBy = {Stream(ShowChat)},
         .hiddenBy = {Stream(HideChat)},
         .recorded = false},
        {.view = {"Popup", "LeaveGame"},
         .kind = Popup,
         .shownBy = {Stream(ShowLeaveGame)},
         .recorded = false},
        {.view = {"Game", "GameScoreView"}, .shownBy = {Stream(ShowGameScoreView)}},

        // The shop, the profile and the boards.
        {.view = {"Landing", "Shop"},
         .shownBy = {Stream(ShowShop), Stream(ShopTab)},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Stream(ShopTab)},
         .alwaysClosesPopups = true},
        // Reached through the avatar on the top bar, the profile has no tab of its own.
        {.view = {"Landing", "UserDetails"},
         .shownBy = {Stream(ShowUserDetails)},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .visited = true},
        {.view = {"Landing", "Leaderboard"},
         .shownBy = {Stream(LeaderboardTab)},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Stream(LeaderboardTab)}},
        {.view = {"Leaderboard", "Reward"},
         .kind = Popup,
         .shownBy = {Stream(ShowLeaderboardReward)}},
        {.view = {"Popup", "LeaderboardReport"},
         .kind = Popup,
         .shownBy = {Stream(ShowLeaderboardReport)},
         .hiddenBy = {Stream(HideLeaderboardReport)}},
        {.view = {"Popup", "BuyItem"}, .kind = Popup, .shownBy = {Stream(ShowBuyItemView)}},
        {.view = {"Popup", "NotEnoughCurrency"},
         .kind = Popup,
         .shownBy = {Stream(ShowNotEnoughCurrencyView)},
         .recorded = false},
        {.view = {"Popup", "PackNotBought"}, .kind = Popup, .shownBy = {Stream(ShowPackNotBought)}},

        // Gifts, rewards and statistics.
        {.view = {"Popup", "CardDailyGift"}, .kind = Popup, .shownBy = {Stream(ShowCardDailyGift)}},
        {.view = {"Landing", "TilePass"},
         .shownBy = {Stream(TilePassStart)},
         .bars = {kTopBar},
         .parent = kMainMenu},
        {.view = {"Popup", "TilePassOnBoarding"},
         .kind = Popup,
         .shownBy = {Stream(TilePassOnBoarding)}},
        {.view = {"Popup", "TilePassVIPShop"}, .kind = Popup, .shownBy = {Stream(TilePassVIPShop)}},
        {.view = {"Popup", "TilePassLastChance"},
         .kind = Popup,
         .shownBy = {Stream(TilePassLastChance)}},
        {.view = {"Reward", "RewardViewView"},
         .kind = Popup,
         .shownBy = {Stream(ShowReward)},
         .hiddenBy = {Stream(HideReward)}},
        {.view = {"Popup", "Statistics"}, .kind = Popup, .shownBy = {Stream(ShowStatistics)}},

        // The clans.
        {.view = {"Landing", "Clan"},
         .shownBy = {Stream(ShowClan), Stream(ClanTab)},
         .bars = {kTopBar, kTabBar},
         .parent = kMainMenu,
         .tabs = {Stream(ClanTab)},
         .alwaysClosesPopups = true},
        {.view = {"Landing", "ClanCreate"},
         .shownBy = {Stream(ShowClanCreate)},
         .bars = {kTopBar},
         .parent = ViewId{"Landing", "Clan"}},
        {.view = {"Popup", "ClanInfo"}, .kind = Popup, .shownBy = {Stream(ShowClanInfo)}},
        {.view = {"Popup", "ClanReport"},
         .kind = Popup,
         .shownBy = {Stream(ShowClanReport)},
         .hiddenBy = {Stream(HideClanReport)}},
    };
}

}  // namespace zidu

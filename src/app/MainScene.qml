import QtQuick
import Zidu.App
import Zidu.Backend
import Zidu.Economy
import Zidu.Match
import Zidu.Monetisation
import Zidu.Platform
import Zidu.Shell
import Zidu.Progression
import Zidu.Services
import Zidu.Table

// Every view of the game, and what its controls do. navigation_graph.cpp says when each shows. A
// view in a ViewHost is built only once it is shown: those that read what they show as they are made.
// Each host names its view's file, so that the view's types are loaded then too, not with this scene;
// where the view's controls reach into this scene, a file in hosted/ wires them, given what they
// reach. What hears the world ask for a hosted view stands beside its host, in this scene, as it
// must hear it unbuilt.
Item {
    id: scene

    // Whether a hosted view is on the screen, as it is while it hides too.
    function onScreen(host: ViewHost): bool {
        return host.built && host.view().visible;
    }

    InputService { id: input }

    Connections {
        target: Ui
        function onCueRequested(cue: int) {
            switch (cue) {
            case Ui.ButtonCue: return input.BtnSound();
            case Ui.CheckBoxCue: return input.CheckBoxSound();
            case Ui.SwipeCue: return input.SwipeSound();
            case Ui.TabCue: return input.TabSwipeSound();
            }
        }
    }

    // The menus.
    MainMenu {
        id: mainMenu
        onPlayOnlineRequested: onlineGame.onClick()
        onPlayOfflineRequested: {
            input.ClickOnOfflineGameBtn();
            Signals.Send(Signals.ShowOfflineMaps);
        }

        // Neither takes a place in the row.
        TilePassButtonView { id: tilePass; visible: false }
        LayerHost {
            visible: false
            active: tilePass.active
            source: "Zidu/App/menu/TilePassMenuTile.qml"
            properties: ({ status: tilePass })
        }
        // Until a season of the pass runs, the statistics keep the row's second place; they are
        // always on the profile too.
        MenuTile {
            objectName: "MainMenu.statistics"
            visible: !tilePass.active
            icon: "icons/stats"
            text: qsTrId("statistics.title")
            onClicked: Signals.Send(Signals.ShowStatistics)
        }
        MenuTile {
            objectName: "MainMenu.dailyGift"
            visible: giftStatus.active
            // Beside the tile pass's wide entry, the picture stands over its name.
            icon: tilePass.active ? "" : "icons/gift"
            text: tilePass.active ? "" : qsTrId("gift.title")
            onClicked: Signals.Send(Signals.ShowCardDailyGift)

            Column {
                anchors.centerIn: parent
                visible: tilePass.active
                width: parent.width - 16

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 92
                    height: 92
                    key: "icons/gift"
                }
                Label {
                    width: parent.width
                    text: qsTrId("gift.title")
                    size: 28
                }
            }
            Badge {
                objectName: "MainMenu.giftBadge"
                visible: giftStatus.available
                text: "1"
            }
        }
    }
    TopBar {
        id: topBar
        holdsGains: scene.onScreen(dailyGift) || scene.onScreen(rewards) || coinFlight.flying || gemFlight.flying
        onSettingsRequested: input.SendGoToSettingSignal()
        onShopRequested: input.ToolBarShopBtn()
        onProfileRequested: Signals.Send(Signals.ShowUserDetails)

        LevelBar { anchors.fill: parent }
    }
    TabBar {
        MenuTab {
            objectName: "TabBar.shop"
            icon: "icons/shop"
            text: qsTrId("menu.shop")
            selected: shop.shown
            onChosen: Signals.Send(Signals.ShopTab)
        }
        MenuTab {
            objectName: "TabBar.home"
            icon: "icons/home"
            text: qsTrId("menu.home")
            selected: mainMenu.shown
            onChosen: Signals.Send(Signals.ShowMainMenu)
        }
        MenuTab {
            objectName: "TabBar.leaderboard"
            icon: "icons/podium"
            text: qsTrId("menu.leaderboard")
            selected: boards.shown
            onChosen: Signals.Send(Signals.LeaderboardTab)
        }
        MenuTab {
            objectName: "TabBar.clan"
            icon: "icons/clan"
            text: qsTrId("clan.title")
            selected: clan.shown
            onChosen: Signals.Send(Signals.ClanTab)
        }
    }
    FlagsView {}
    ViewHost {
        category: "Popup"
        name: "Settings"
        source: "Zidu/App/hosted/HostedSettings.qml"
        properties: ({ input: input })
    }
    ViewHost { category: "Popup"; name: "DamagedSave"; source: "Zidu/Economy/save/DamagedSavePopup.qml" }
    ViewHost { category: "Popup"; name: "RateUs"; source: "Zidu/Services/rating/RateUsPopup.qml" }
    ViewHost { category: "Popup"; name: "ForceOptionalUpdate"; source: "Zidu/Backend/update/ForceOptionalUpdatePopup.qml" }
    TooltipLayer {}

    // Choosing and finding a match.
    MainMenuView {}
    OnlineGameBtn { id: onlineGame }
    ViewHost {
        category: "Landing"
        name: "OfflineMaps"
        source: "Zidu/App/hosted/HostedOfflineMaps.qml"
        properties: ({ input: input })
    }
    ViewHost { category: "Landing"; name: "OnlineMaps"; source: "Zidu/Match/maps/OnlineMaps.qml" }
    SelectBoosterView { id: boosterChoice }
    ViewHost {
        category: "Landing"
        name: "SelectBooster"
        source: "Zidu/App/hosted/HostedSelectBooster.qml"
        properties: ({ input: input, choice: boosterChoice })
    }
    ViewHost { category: "Popup"; name: "BeforeGameXp"; source: "Zidu/Match/boosters/XpBoosterOffers.qml" }
    ViewHost { category: "Popup"; name: "BeforeGameTrophy"; source: "Zidu/Match/boosters/TrophyBoosterOffers.qml" }
    ViewHost {
        category: "Landing"
        name: "MatchFound"
        source: "Zidu/App/hosted/HostedMatchFound.qml"
        properties: ({ input: input })
    }
    ComingSoonView {}
    ViewHost { category: "Popup"; name: "ComingSoon"; source: "Zidu/Match/flow/views/ComingSoonNotice.qml" }
    ServerCheckView { id: serverCheck }
    LayerHost {
        active: serverCheck.waiting
        source: "Zidu/Match/flow/views/ServerCheck.qml"
    }
    NoInternetView {}
    ViewHost { category: "Popup"; name: "NoInternet"; source: "Zidu/Match/flow/views/NoInternetNotice.qml" }
    ViewHost { category: "Popup"; name: "CannotSignIn"; source: "Zidu/Backend/CannotSignInNotice.qml" }
    ReconnectView {}
    ViewHost {
        category: "Popup"
        name: "Resume"
        source: "Zidu/App/hosted/HostedResume.qml"
        properties: ({ input: input })
    }
    ViewHost { category: "Popup"; name: "Rejoining"; source: "Zidu/Match/flow/views/RejoiningPopup.qml" }
    ConnectionLostView {}
    ViewHost {
        category: "Popup"
        name: "ConnectionProblem"
        source: "Zidu/App/hosted/HostedConnectionProblem.qml"
        properties: ({ input: input })
    }

    // The table.
    TablePlace {
        source: "Zidu/App/hosted/HostedTable.qml"
        properties: ({ input: input })
    }
    SelectEmoteAndChatView { id: chatPicker }
    ViewHost {
        category: "Game"
        name: "ChatPicker"
        source: "Zidu/App/hosted/HostedChatPicker.qml"
        properties: ({ input: input, picker: chatPicker })
    }
    WaitForSelectZiduView { id: trumpWait }
    ViewHost {
        category: "Game"
        name: "WaitForSelectZiduView"
        source: "Zidu/Table/trump/TrumpWait.qml"
        properties: ({ wait: trumpWait })
    }
    SelectZiduView { id: trumpChoice }
    ViewHost {
        category: "Game"
        name: "SelectZiduView"
        source: "Zidu/App/hosted/HostedTrumpChooser.qml"
        properties: ({ input: input, choice: trumpChoice })
    }
    ShowZiduView { id: trumpAnnouncement }
    ViewHost {
        category: "Game"
        name: "ZiduView"
        source: "Zidu/Table/trump/TrumpAnnouncement.qml"
        properties: ({ announcement: trumpAnnouncement })
    }
    RoundResultView { id: handResult }
    ViewHost {
        category: "Game"
        name: "SetResultView"
        source: "Zidu/Table/score/HandResult.qml"
        properties: ({ result: handResult })
    }
    ViewHost {
        category: "Popup"
        name: "LeaveGame"
        source: "Zidu/App/hosted/HostedLeaveGame.qml"
        properties: ({ input: input })
    }
    FinalGameScoreAndResultView { id: matchResult; objectName: "Result.view"; visible: false }
    ViewHost {
        category: "Game"
        name: "GameScoreView"
        source: "Zidu/App/hosted/HostedMatchResult.qml"
        properties: ({ input: input, result: matchResult })
    }

    // The shop and the profile.
    ViewHost { id: shop; category: "Landing"; name: "Shop"; source: "Zidu/Economy/shop/Shop.qml"; kept: ["store"] }
    StorePurchaseOpener { active: !storePurchase.built }
    ViewHost { id: storePurchase; category: "Popup"; name: "StorePurchase"; source: "Zidu/Monetisation/store/StorePurchasePopup.qml" }
    BuyItemOpener { active: !buyItem.built }
    ViewHost {
        id: buyItem
        category: "Popup"
        name: "BuyItem"
        source: "Zidu/App/hosted/HostedBuyItem.qml"
        properties: ({ input: input })
    }
    NotEnoughCurrencyView {}
    ViewHost {
        category: "Popup"
        name: "NotEnoughCurrency"
        source: "Zidu/App/hosted/HostedNotEnoughCurrency.qml"
        properties: ({ input: input })
    }
    ViewHost { category: "Popup"; name: "PackNotBought"; source: "Zidu/Economy/shop/PackNotBoughtNotice.qml" }
    BackendUserIdView { id: userId }
    ViewHost {
        category: "Landing"
        name: "UserDetails"
        source: "Zidu/App/hosted/HostedUserDetails.qml"
        properties: ({ input: input, shop: shop, userId: userId })
    }

    // The boards.
    ViewHost { id: boards; category: "Landing"; name: "Leaderboard"; source: "Zidu/Social/boards/Leaderboard.qml"; kept: ["current"] }
    ViewHost { category: "Popup"; name: "LeaderboardReport"; source: "Zidu/Social/boards/LeaderboardReportPopup.qml" }
    ViewHost { category: "Leaderboard"; name: "Reward"; source: "Zidu/Social/boards/LeaderboardRewardPopup.qml" }
    // The clans.
    ViewHost {
        id: clan
        category: "Landing"
        name: "Clan"
        source: "Zidu/App/hosted/HostedClanPage.qml"
        properties: ({ report: clanReport })
    }
    ViewHost { category: "Landing"; name: "ClanCreate"; source: "Zidu/Social/clans/CreateClanPage.qml" }
    ViewHost {
        category: "Popup"
        name: "ClanInfo"
        source: "Zidu/App/hosted/HostedClanInfo.qml"
        properties: ({ report: clanReport })
    }
    ViewHost { id: clanReport; category: "Popup"; name: "ClanReport"; source: "Zidu/Social/clans/ClanReportPopup.qml" }

    // Gifts, rewards and statistics.
    CardGameDailyGiftStatusView { id: giftStatus }
    ViewHost {
        id: dailyGift
        category: "Popup"
        name: "CardDailyGift"
        source: "Zidu/Progression/daily_gift/DailyGiftPopup.qml"
        properties: ({ status: giftStatus })
    }
    ViewHost { category: "Landing"; name: "TilePass"; source: "Zidu/Progression/tile_pass/TilePassScreen.qml" }
    ViewHost { category: "Popup"; name: "TilePassOnBoarding"; source: "Zidu/Progression/tile_pass/TilePassOnBoardingPopup.qml" }
    ViewHost { category: "Popup"; name: "TilePassVIPShop"; source: "Zidu/Progression/tile_pass/TilePassVIPShopPopup.qml" }
    ViewHost { category: "Popup"; name: "TilePassLastChance"; source: "Zidu/Progression/tile_pass/TilePassLastChancePopup.qml" }
    ViewHost { category: "Popup"; name: "Statistics"; source: "Zidu/Progression/statistics/StatisticsPopup.qml" }
    ViewHost { id: rewards; category: "Reward"; name: "RewardViewView"; source: "Zidu/Progression/rewards/RewardView.qml" }
    Item {
        anchors.fill: parent
        z: 1e9 // above every popup

        CurrencyFlightHost {
            id: coinFlight
            currencyName: "coin"
            destination: topBar.coins.landing
        }
        CurrencyFlightHost {
            id: gemFlight
            currencyName: "gem"
            destination: topBar.gems.landing
        }
    }

    // Full-screen ads and the consent form: over everything, and no screens of the navigation. Each
    // view hears the network, and its page is built only while it shows: most runs show none.
    HouseAdView { id: houseAd }
    LayerHost {
        active: houseAd.shown
        source: "Zidu/Monetisation/ads/HouseAd.qml"
        properties: ({ ad: houseAd })
    }
    AdOverlayView { id: adOverlay }
    LayerHost {
        active: adOverlay.shown
        source: "Zidu/Platform/ads/AdOverlay.qml"
        properties: ({ overlay: adOverlay })
    }
    ConsentFormView { id: consentForm }
    LayerHost {
        active: consentForm.shown
        source: "Zidu/Platform/ads/ConsentForm.qml"
        properties: ({ form: consentForm })
    }
}

import QtQuick
import Zidu.App
import Zidu.Economy
import Zidu.Match
import Zidu.Platform
import Zidu.Services
import Zidu.Table

// Every view of the game, and what its controls do. navigation_graph.cpp says when each shows.
Item {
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
            Ui.Send("signals", "ShowOfflineMaps");
        }
    }
    TopBar {
        id: topBar
        onSettingsRequested: input.SendGoToSettingSignal()
    }
    TabBar {
        MenuTab {
            objectName: "TabBar.home"
            icon: "icons/home"
            text: qsTrId("menu.home")
            selected: mainMenu.shown
            onChosen: Ui.Send("signals", "ShowMainMenu")
        }
    }
    SettingsPopup {
        onMusicSwitched: on => input.OnClickMusicSwitch(on)
        onSfxSwitched: on => input.OnClickSFXSwitch(on)
        onHapticsSwitched: on => input.OnClickHapticsSwitch(on)
        onEnglishChosen: input.ChangeLanguageToEnglish()
        onPersianChosen: input.ChangeLanguageToPersian()
    }
    DamagedSavePopup {}

    // Choosing and finding a match.
    MainMenuView {}
    OnlineGameBtn { id: onlineGame }
    OfflineMaps {
        onBotLevelChosen: level => {
            switch (level) {
            case 1: return input.OnClickSelectBotLevel1();
            case 2: return input.OnClickSelectBotLevel2();
            case 3: return input.OnClickSelectBotLevel3();
            }
        }
        onPlayRequested: input.StartOfflineGame()
    }
    OnlineMaps {
        onMapPicked: input.OnClickPlayOnline()
    }
    MatchFound {
        onCancelRequested: {
            input.OnClickCancelMatchFound();
            Ui.Send("signals", "ShowOnlineMaps");
        }
    }
    ComingSoonNotice {}
    ServerCheck {}
    NoInternetNotice {}
    ResumePopup {
        onRejoinRequested: input.OnClickReconnect()
        onGiveUpRequested: input.OnClickBackToMainMenuReconnect()
    }
    RejoiningPopup {}
    ConnectionProblemNotice {
        onConfirmed: input.OnClickBackToMainMenu()
    }

    // The table.
    Gameborder {}
    TrumpWait {}
    TrumpChooser {
        onChosen: trump => input.SelectZidu(trump)
    }
    TrumpAnnouncement {}
    HandResult {}
    LeaveGamePopup {
        onLeaveConfirmed: input.OnClickLeaveGame()
    }
    MatchResult {
        onMenuRequested: input.OnClickBackToMainMenuEndGame()
    }

    // The shop and the profile.

    // Gifts, rewards and statistics.
}

import Zidu.Platform
import Zidu.Shell
import Zidu.Table

// The match. The lower right corner is kept free for the chat's button.
Page {
    id: root

    function askToLeave() {
        Signals.Send(Signals.ShowLeaveGame);
    }

    category: "Game"
    name: "Gameborder"
    background: table.background
    // Cards go round the same way in every language.
    mirrored: false
    handlesBack: true
    onBackRequested: askToLeave()

    Button {
        objectName: "Table.leave"
        x: Theme.margin
        y: 74
        width: 104
        height: 108
        tone: Theme.red
        icon: "icons/leave"
        onClicked: root.askToLeave()
    }
    ScoreBoard { x: 164; y: 34 }
    TrumpMark { id: mark; x: 884; y: 24 }
    CardTable { id: table; choosingTrump: mark.trump < 0 }
}

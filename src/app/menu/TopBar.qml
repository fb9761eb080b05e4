import QtQuick
import Zidu.App
import Zidu.Economy
import Zidu.Platform
import Zidu.Services

UiView {
    id: root

    // Children lie under the player's name: the place of the level bar.
    default property alias level: levelPlace.data
    // Keeps gains off the counters until they are flown in, or it is cleared.
    property bool holdsGains: false
    readonly property Counter coins: coinCounter
    readonly property Counter gems: gemCounter

    signal settingsRequested
    signal shopRequested
    signal profileRequested

    objectName: name
    category: "Bar"
    name: "TopBar"
    width: parent.width
    height: Theme.topBarHeight
    opacity: presence
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea { anchors.fill: parent }
    Plate {
        anchors { fill: parent; margins: -6; bottomMargin: 0 }
        fill: Theme.bar
        rim: Theme.gilt
        rimWidth: 5
        shadow: 8
    }

    UserNickNameView { id: nickName }
    OwnPortrait {
        id: portrait
        objectName: "TopBar.profile"
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 174
        height: 174

        TapArea { onTapped: root.profileRequested() }
    }
    Column {
        anchors { left: portrait.right; right: coinCounter.left; leftMargin: 4; rightMargin: 14; verticalCenter: parent.verticalCenter }

        Label {
            objectName: "TopBar.name"
            width: parent.width
            text: nickName.text
            size: 38
            align: Text.AlignLeft
            verbatim: true

            TapArea { onTapped: root.profileRequested() }
        }
        Item {
            id: levelPlace
            width: parent.width
            height: children.length > 0 ? 58 : 0
        }
    }

    CoinView { id: coinView; holdsGains: root.holdsGains }
    GemView { id: gemView; holdsGains: root.holdsGains }
    Counter {
        id: coinCounter
        objectName: "TopBar.coins"
        anchors { right: gemCounter.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 284
        icon: "icons/coin"
        value: coinView.amount
        text: coinView.text
        canAdd: true
        onAddRequested: root.shopRequested()

        Hint {
            objectName: "TopBar.coins.hint"
            anchors.fill: coinCounter.landing
            tooltipText: qsTrId("hint.coins")
        }
    }
    Counter {
        id: gemCounter
        objectName: "TopBar.gems"
        anchors { right: settings.left; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 228
        icon: "icons/gem"
        value: gemView.amount
        text: gemView.text
        canAdd: true
        onAddRequested: root.shopRequested()

        Hint {
            objectName: "TopBar.gems.hint"
            anchors.fill: gemCounter.landing
            tooltipText: qsTrId("hint.gems")
        }
    }
    Button {
        id: settings
        objectName: "TopBar.settings"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 94
        height: 96
        tone: Theme.blue
        icon: "icons/gear"
        onClicked: root.settingsRequested()
    }
}

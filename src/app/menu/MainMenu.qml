import QtQuick
import Zidu.App
import Zidu.Platform
import Zidu.Shell

Page {
    id: root

    // Children share a row above the play buttons; MenuTile suits it.
    default property alias tiles: row.data

    signal playOnlineRequested
    signal playOfflineRequested

    category: "Landing"
    name: "MainMenu"

    // The server may close the online game to this build.
    SwitchableObject {
        id: onlineButton
        name: 0 // OnlineBtn
    }

    Hero {
        id: hero
        y: Theme.topBarHeight
    }

    Column {
        x: Theme.margin
        y: (hero.y + hero.height + root.height - Theme.tabBarHeight - 36 - height) / 2
        width: root.width - 2 * Theme.margin
        spacing: 30

        Row {
            id: row
            width: parent.width
            spacing: Theme.gutter
        }
        Button {
            objectName: "MainMenu.playOnline"
            visible: onlineButton.active
            width: parent.width
            height: 190
            icon: "icons/globe"
            text: qsTrId("menu.playOnline")
            textSize: 86
            onClicked: root.playOnlineRequested()
        }
        Button {
            objectName: "MainMenu.playOffline"
            width: parent.width
            height: 148
            tone: Theme.teal
            icon: "icons/bot"
            text: qsTrId("menu.playOffline")
            textSize: 66
            onClicked: root.playOfflineRequested()
        }
    }
}

import QtQuick
import Zidu.Match
import Zidu.Platform
import Zidu.Table

// The search for a table: the two teams' seats, filling up as players arrive.
Page {
    id: root

    signal cancelRequested

    function cancel() {
        if (search.canCancel)
            cancelRequested();
    }

    component TeamPanel: Panel {
        id: team

        property string title
        property color titleColor
        property var slots

        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        height: 520

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: team.title
            color: team.titleColor
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            spacing: 90

            PlayerCard { slot: team.slots[0] }
            PlayerCard { slot: team.slots[1] }
        }
    }

    category: "Landing"
    name: "MatchFound"
    handlesBack: true
    onBackRequested: cancel()

    MatchFoundView { id: search }
    MapView { id: map; mapId: search.mapId }

    Art {
        anchors.centerIn: versus
        width: 1500
        height: 1500
        key: "ui/rays"
        opacity: 0.5
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 960
        text: search.found ? qsTrId("matchFound.found") : qsTrId("matchFound.searching")
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        text: qsTrId("map." + map.mapId) + "  |  " + qsTrId("maps.target").arg(map.rounds)
        size: 38
        color: Theme.mist
    }
    CoinAmount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        width: 340
        caption: qsTrId("maps.prize")
        amount: map.reward
        color: Theme.saffron
    }
    TeamPanel {
        y: 360
        fill: Theme.ownPanel
        title: qsTrId("matchFound.us")
        titleColor: Theme.teal.face[0]
        slots: [1, 3]
    }
    TeamPanel {
        y: 1010
        rim: [Theme.sky, Theme.line]
        title: qsTrId("matchFound.them")
        titleColor: Theme.rose
        slots: [2, 4]
    }
    Heading {
        id: versus
        anchors.horizontalCenter: parent.horizontalCenter
        y: 948 - height / 2
        text: qsTrId("matchFound.versus")
        size: 84
        serif: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1580
        visible: !search.found
        spacing: 16

        Art {
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: 52
            key: "icons/clock"
            tint: Theme.saffron
        }
        Label {
            text: qsTrId("matchFound.seconds").arg(search.secondsSearching)
            size: 46
        }
    }
    Button {
        objectName: "MatchFound.cancel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        tone: Theme.red
        text: qsTrId("matchFound.cancel")
        available: search.canCancel
        onClicked: root.cancel()
    }
}

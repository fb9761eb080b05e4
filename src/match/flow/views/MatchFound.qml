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

    component TeamRow: Column {
        id: team

        property string title
        property color titleColor
        property var slots

        anchors.horizontalCenter: parent.horizontalCenter

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: team.title
            size: 48
            color: team.titleColor
        }
        Row {
            spacing: 72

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
        opacity: 0.3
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
        amount: map.rewardText
        color: Theme.saffron
    }
    TeamRow {
        y: 370
        title: qsTrId("matchFound.us")
        titleColor: Theme.teal.face[0]
        slots: [1, 3]
    }
    TeamRow {
        y: 1040
        title: qsTrId("matchFound.them")
        titleColor: Theme.rose
        slots: [2, 4]
    }
    Heading {
        id: versus
        anchors.horizontalCenter: parent.horizontalCenter
        // Persian letters reach further down than the Latin.
        y: 944 - height / 2
        text: qsTrId("matchFound.versus")
        size: 110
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

import QtQuick
import Zidu.Platform
import Zidu.Social

// The Clan tab: without a clan, suggested and searched clans to join; with one, its panel, its
// members and its chat. Every name and message is a player's text, shown literally.
Page {
    id: root

    category: "Landing"
    name: "Clan"

    ClanPageView { id: page; active: root.shown }

    Art {
        y: Theme.topBarHeight
        width: root.width
        height: 32
        key: "ui/frieze"
    }

    // Without a clan.
    Item {
        id: finder
        anchors { fill: parent; topMargin: Theme.topBarHeight + 48; bottomMargin: Theme.tabBarHeight + 16 }
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        visible: !page.hasClan

        Row {
            id: searchRow
            width: parent.width
            spacing: Theme.gutter
            TextField {
                id: query
                objectName: "Clan.search"
                width: searchRow.width - findButton.width - searchRow.spacing
                placeholder: qsTrId("clan.searchHint")
                maximumLength: 20
                onAccepted: page.Search(text)
            }
            Button {
                id: findButton
                objectName: "Clan.find"
                width: 220
                height: query.height
                text: qsTrId("clan.find")
                onClicked: page.Search(query.text)
            }
        }
        Label {
            id: listTitle
            anchors { top: searchRow.bottom; topMargin: Theme.gutter }
            width: parent.width
            text: page.searching ? qsTrId("clan.found") : qsTrId("clan.suggested")
            size: Theme.bodySize
            color: Theme.pale
        }
        ScrollList {
            objectName: "Clan.clans"
            anchors { top: listTitle.bottom; topMargin: Theme.gutter; bottom: parent.bottom }
            width: parent.width
            model: page.clans
            delegate: ClanRow {
                required property var modelData
                required property int index
                objectName: "Clan.clan" + index
                width: ListView.view.width
                clan: modelData
                onJoinRequested: page.Join(modelData.id)
            }
        }
    }

    // With a clan.
    Item {
        anchors { fill: parent; topMargin: Theme.topBarHeight + 48; bottomMargin: Theme.tabBarHeight + 16 }
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        visible: page.hasClan

        Panel {
            id: panel
            width: parent.width
            height: 200
            Art {
                id: badge
                anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
                width: 140
                height: 140
                key: "icons/crown"
            }
            Label {
                objectName: "Clan.name"
                anchors { left: badge.right; leftMargin: 28; right: count.left; rightMargin: 16 }
                y: 28
                text: page.clanName
                size: Theme.titleSize * 0.8
                color: Theme.pale
                align: Text.AlignLeft
                verbatim: true
            }
            Label {
                anchors { left: badge.right; leftMargin: 28; right: parent.right; rightMargin: 28 }
                y: 120
                text: page.clanDescription
                size: Theme.captionSize
                color: Theme.mist
                align: Text.AlignLeft
                verbatim: true
            }
            Label {
                id: count
                anchors { right: parent.right; rightMargin: 28 }
                y: 28
                text: page.memberCount + "/" + page.capacity + "  " + (page.clanOpen ? qsTrId("clan.open") : qsTrId("clan.closed"))
                size: Theme.captionSize
                color: Theme.ivory
            }
        }
        ScrollList {
            id: memberList
            objectName: "Clan.members"
            anchors { top: panel.bottom; topMargin: Theme.gutter }
            width: parent.width
            height: 4 * 96
            spacing: 8
            model: page.members
            delegate: MemberRow {
                required property var modelData
                required property int index
                objectName: "Clan.member" + index
                width: ListView.view.width
                member: modelData
                onPromoteRequested: page.Promote(modelData.id)
                onDemoteRequested: page.Demote(modelData.id)
                onRemoveRequested: page.Remove(modelData.id)
            }
        }
        Panel {
            id: chat
            anchors { top: memberList.bottom; topMargin: Theme.gutter; bottom: parent.bottom }
            width: parent.width
            fill: Theme.tile

            ScrollList {
                id: messageList
                objectName: "Clan.messages"
                anchors { fill: parent; margins: 24; bottomMargin: input.height + 48 }
                spacing: 12
                model: page.messages
                onCountChanged: positionViewAtEnd()
                delegate: MessageRow {
                    required property var modelData
                    width: ListView.view.width
                    message: modelData
                }
            }
            TextField {
                id: input
                objectName: "Clan.chatInput"
                anchors { left: parent.left; right: send.left; bottom: parent.bottom; margins: 24 }
                placeholder: qsTrId("clan.chatHint")
                size: Theme.captionSize + 6
                onAccepted: send.clicked()
            }
            Button {
                id: send
                objectName: "Clan.send"
                anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
                width: 200
                height: input.height
                text: qsTrId("clan.send")
                available: page.chatReady
                onClicked: if (available) {
                    page.Send(input.text);
                    input.text = "";
                }
            }
        }
    }
}

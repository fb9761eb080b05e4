import QtQuick
import Zidu.Platform
import Zidu.Social
import Zidu.Shell

// The Clan tab: without a clan, suggested and searched clans to join; with one, its panel, its
// members and its chat. Every name and message is a player's text, shown literally.
Page {
    id: root

    category: "Landing"
    name: "Clan"

    // A member or a writer to report, by the name shown.
    signal reportRequested(string name)

    ClanPageView { id: page; active: root.shown; markColor: Theme.saffron }

    // A tooltip's button, for the member or writer `name` of id `id`.
    function act(view, action, id, name) {
        switch (action) {
        case "promote": view.Promote(id); break;
        case "demote": view.Demote(id); break;
        case "remove": view.Remove(id); break;
        case "profile": view.ViewProfileClicked(); break;
        case "report":
            view.HideAllClanTooltips();
            root.reportRequested(name);
            break;
        }
    }

    Art {
        y: Theme.topBarHeight
        width: root.width
        height: 32
        key: "ui/frieze"
    }

    // Without a clan. Both halves keep clear of the raised arch of the bar's chosen tab.
    Item {
        id: finder
        anchors { fill: parent; topMargin: Theme.topBarHeight + 48; bottomMargin: Theme.tabBarHeight + 48 }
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
                maximumLength: page.searchMaxLength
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
        // At the leading edge, as every other way back is.
        Button {
            objectName: "Clan.suggestions"
            anchors { left: parent.left; verticalCenter: listTitle.verticalCenter }
            visible: page.searching
            width: 96
            height: 80
            tone: Theme.blue
            icon: "icons/back"
            // Back points the way that Persian reads from.
            transform: Scale { origin.x: 48; xScale: Ui.rightToLeft ? -1 : 1 }
            onClicked: page.ShowSuggestions()
        }
        ScrollList {
            id: clanList
            objectName: "Clan.clans"
            anchors { top: listTitle.bottom; topMargin: Theme.gutter; bottom: create.top; bottomMargin: Theme.gutter }
            width: parent.width
            model: page.clans
            delegate: ClanRow {
                required property var modelData
                required property int index
                objectName: "Clan.clan" + index
                width: ListView.view.width
                clan: modelData
                onJoinRequested: page.Join(modelData.id)
                onInfoRequested: page.ShowInfo(modelData.id)
            }
        }
        Label {
            objectName: "Clan.empty"
            anchors.centerIn: clanList
            width: parent.width
            visible: page.clans.length === 0 && !page.loading
            text: page.searching ? qsTrId("clan.noneFound") : qsTrId("clan.noSuggested")
            size: Theme.captionSize
            color: Theme.mist
            lines: 2
        }
        Button {
            id: create
            objectName: "Clan.create"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            width: 640
            height: 130
            tone: Theme.teal
            icon: "icons/plus"
            text: qsTrId("clan.create")
            onClicked: Signals.Send(Signals.ShowClanCreate)
        }
    }

    // With a clan.
    Item {
        anchors { fill: parent; topMargin: Theme.topBarHeight + 48; bottomMargin: Theme.tabBarHeight + 48 }
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        visible: page.hasClan

        Panel {
            id: panel
            width: parent.width
            height: 236
            MyClanNameView { id: myName }
            MyClanDescriptionView { id: myDescription }
            MyClanBadgeView { id: myBadge }
            Art {
                id: badge
                objectName: "Clan.badge"
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                width: 180
                height: 180
                key: myBadge.badge
            }
            Label {
                objectName: "Clan.name"
                anchors { left: badge.right; leftMargin: 24; right: leave.left; rightMargin: 16 }
                y: 22
                text: myName.text
                size: Theme.titleSize * 0.8
                color: Theme.pale
                align: Text.AlignLeft
                verbatim: true
            }
            Label {
                id: count
                objectName: "Clan.count"
                anchors { left: badge.right; leftMargin: 24; right: leave.left; rightMargin: 16 }
                y: 104
                text: page.memberCount + "/" + page.capacity + "  ·  " + (page.clanOpen ? qsTrId("clan.open") : qsTrId("clan.closed"))
                      + (page.clanProvince ? "  ·  " + page.clanProvince : "")
                      + (page.clanRequiredLevel ? "  ·  " + qsTrId("clan.requiredLevel").arg(page.clanRequiredLevel) : "")
                size: Theme.captionSize
                color: Theme.ivory
                align: Text.AlignLeft
            }
            Label {
                anchors { left: badge.right; leftMargin: 24; right: parent.right; rightMargin: 28 }
                objectName: "Clan.description"
                y: 156
                text: myDescription.text
                size: Theme.captionSize
                color: Theme.mist
                align: Text.AlignLeft
                verbatim: true
            }
            Button {
                id: leave
                objectName: "Clan.leave"
                anchors { right: parent.right; rightMargin: 24 }
                y: 24
                width: 200
                height: 96
                tone: Theme.red
                icon: "icons/leave"
                text: qsTrId("clan.leave")
                textSize: 32
                onClicked: page.Leave()
            }
        }
        ScrollList {
            id: memberList
            objectName: "Clan.members"
            anchors { top: panel.bottom; topMargin: Theme.gutter }
            width: parent.width
            // Up to four rows; a small clan leaves the room to its chat.
            height: Math.max(1, Math.min(4, page.members.length)) * 96
            spacing: 8
            model: page.members
            delegate: MemberRow {
                required property var modelData
                required property int index
                objectName: "Clan.member" + index
                width: ListView.view.width
                member: modelData
                number: index + 1
                onTapped: {
                    memberTip.place(this, memberList);
                    page.ClickMember(modelData.id);
                }
            }
            onMovementStarted: page.HideAllClanTooltips()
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
                    required property int index
                    objectName: "Clan.message" + index
                    width: ListView.view.width
                    message: modelData
                    onAcceptRequested: page.Accept(modelData.id)
                    onDenyRequested: page.Deny(modelData.id)
                    onRemoveRequested: page.RemoveMessage(modelData.id)
                    onTapped: {
                        messageTip.place(this, messageList);
                        page.ClickMessage(modelData.id);
                    }
                }
                onMovementStarted: page.HideAllClanTooltips()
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

        ClanTooltip {
            id: memberTip
            objectName: "Clan.memberTip"
            buttons: page.memberTooltip
            onChosen: (action) => root.act(page, action, buttons.id, buttons.name)
        }
        ClanTooltip {
            id: messageTip
            objectName: "Clan.messageTip"
            buttons: page.messageTooltip
            onChosen: (action) => root.act(page, action, buttons.id, buttons.sender)
        }
    }

    ClanLoading {
        objectName: "Clan.loading"
        shown: page.loading
    }
}

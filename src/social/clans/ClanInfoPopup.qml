import QtQuick
import Zidu.Platform
import Zidu.Social

// Another clan's info: its values and members, and a join, which asks a closed clan.
Popup {
    id: root

    category: "Popup"
    name: "ClanInfo"
    title: qsTrId("clan.infoTitle")

    signal reportRequested(string name)

    ClanInfoJoinView { id: info; active: root.shown }

    readonly property var clan: info.viewed

    Item {
        width: root.contentWidth
        height: 190
        Art {
            id: badge
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 170
            height: 170
            key: root.clan.badge || ""
        }
        Label {
            objectName: "ClanInfo.name"
            anchors { left: badge.right; leftMargin: 28; right: parent.right }
            y: 14
            text: root.clan.name || ""
            size: Theme.titleSize * 0.7
            color: Theme.pale
            align: Text.AlignLeft
            verbatim: true
        }
        Label {
            anchors { left: badge.right; leftMargin: 28; right: parent.right }
            y: 100
            text: (root.clan.members || 0) + "/" + (root.clan.capacity || 0) + "  ·  "
                  + (root.clan.open ? qsTrId("clan.open") : qsTrId("clan.private"))
                  + (root.clan.province ? "  ·  " + root.clan.province : "")
            size: Theme.captionSize
            color: Theme.mist
            align: Text.AlignLeft
        }
    }
    Label {
        width: root.contentWidth
        text: root.clan.description || ""
        size: Theme.captionSize + 2
        lines: 3
        color: Theme.ivory
        align: Text.AlignLeft
        verbatim: true
    }
    Label {
        width: root.contentWidth
        visible: (root.clan.requiredLevel || "") !== ""
        text: qsTrId("clan.requiredLevel").arg(root.clan.requiredLevel || "")
        size: Theme.captionSize
        color: Theme.mist
        align: Text.AlignLeft
    }
    Well {
        width: root.contentWidth
        height: 5 * 96
        ScrollList {
            id: infoMembers
            objectName: "ClanInfo.members"
            anchors { fill: parent; margins: 16 }
            spacing: 8
            model: info.members
            delegate: MemberRow {
                required property var modelData
                required property int index
                objectName: "ClanInfo.member" + index
                width: ListView.view.width
                member: modelData
                number: index + 1
                onTapped: {
                    infoTip.place(this, infoMembers);
                    info.ClickMember(modelData.id);
                }
            }
            onMovementStarted: info.HideAllClanTooltips()
        }
        ClanTooltip {
            id: infoTip
            objectName: "ClanInfo.memberTip"
            buttons: info.memberTooltip
            onChosen: (action) => {
                if (action === "profile") {
                    info.ViewProfileClicked();
                } else if (action === "report") {
                    const name = buttons.name;
                    info.HideAllClanTooltips();
                    root.reportRequested(name);
                }
            }
        }
    }
    Button {
        objectName: "ClanInfo.join"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 140
        tone: root.clan.open ? Theme.gold : Theme.teal
        text: root.clan.pending ? qsTrId("clan.pending")
            : root.clan.open ? qsTrId("clan.join") : qsTrId("clan.requestJoin")
        available: !root.clan.pending && root.clan.id !== undefined
        onClicked: if (available) {
            info.JoinClan();
            // A request stays on view, to show that it was asked.
            if (root.clan.open)
                root.dismiss();
        }
    }
}

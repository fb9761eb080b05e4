import QtQuick
import Zidu.Economy
import Zidu.Platform

// The profile editor. Leaving it drops whatever was not confirmed.
Page {
    id: root

    // Children stand beside the save button, which takes the width that they leave.
    default property alias buttons: extras.data
    property bool saved
    property bool refused

    signal submitted(Item nicknameField)
    signal shopRequested(string store)

    function showOutcome(accepted: bool) {
        picks.Forget();
        saved = accepted;
        refused = !accepted;
    }
    function edited() {
        saved = false;
        refused = false;
        field.textColor = Theme.ink;
    }

    category: "Landing"
    name: "UserDetails"
    onVisibleChanged: {
        picks.Forget();
        // A guest starts from the placeholder, rather than from a name to delete.
        field.text = nickname.chosen ? nickname.text : "";
        edited();
    }

    UserProfileView { id: worn }
    UserNickNameView { id: nickname }
    SelectAvatarAndFrameBtn { id: picks }
    InventoryItemView { id: pickedAvatar; itemKey: picks.avatarKey }
    InventoryItemView { id: pickedFrame; itemKey: picks.frameKey }

    Column {
        x: Theme.margin
        y: Theme.topBarHeight + 40
        width: root.width - 2 * x
        spacing: Theme.gutter

        Panel {
            width: parent.width
            height: 700
            rise: 220

            Repeater {
                model: [-2, 2, -1, 1]

                Art {
                    required property int modelData

                    x: (parent.width - width) / 2 + Math.sign(modelData) * 90 + modelData * 100
                    y: 150 + Math.abs(modelData) * 34
                    width: 173
                    height: 237
                    rotation: modelData * 12
                    antialiasing: true
                    key: worn.back
                }
            }
            OwnPortrait {
                objectName: "UserDetails.portrait"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 420
                height: 420
                triedAvatar: picks.avatarKey ? pickedAvatar.picture : ""
                triedFrame: picks.frameKey ? pickedFrame.picture : ""
            }
            TextField {
                id: field
                objectName: "UserDetails.nickname"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 496
                width: 720
                maximumLength: 24
                placeholder: qsTrId("profile.nickname")
                onTextChanged: root.edited()
                onAccepted: root.submitted(field)

                Art {
                    anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
                    width: 52
                    height: 52
                    key: "icons/pencil"
                    tint: Theme.line
                }
            }
            Label {
                anchors { left: parent.left; right: parent.right; top: field.bottom; margins: 16 }
                text: root.saved ? qsTrId("profile.saved") : qsTrId("profile.nickname.rule")
                size: 34
                color: root.saved ? Theme.turquoise : root.refused ? Theme.rose : Theme.mist
            }
        }
        ProfilePicker {
            width: parent.width
            kind: "Avatar"
            title: qsTrId("shop.kind.avatar")
            pickedKey: picks.avatarKey
            onPickedKeyChanged: root.saved = false
            onPicked: key => picks.OnClickAvatar(key)
            onShopRequested: root.shopRequested("avatar")
        }
        ProfilePicker {
            width: parent.width
            kind: "Frame"
            title: qsTrId("shop.kind.frame")
            pickedKey: picks.frameKey
            wearer: picks.avatarKey ? pickedAvatar.picture : worn.avatar
            onPickedKeyChanged: root.saved = false
            onPicked: key => picks.OnClickFrame(key)
            onShopRequested: root.shopRequested("frame")
        }
        Row {
            width: parent.width
            spacing: Theme.gutter

            Button {
                objectName: "UserDetails.save"
                width: parent.width - (extras.width > 0 ? extras.width + parent.spacing : 0)
                text: qsTrId("profile.save")
                onClicked: root.submitted(field)
            }
            Row {
                id: extras
                spacing: Theme.gutter
            }
        }
    }
}

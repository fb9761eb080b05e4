import QtQuick
import Zidu.Platform
import Zidu.Social
import Zidu.Shell

// Founding a clan: its name, words, type, required level, badge and province, for a price. The
// buy button waits while a creation is under way.
Page {
    id: root

    category: "Landing"
    name: "ClanCreate"
    // The next form made, once this one is let go, takes up where the player left it.
    onShownChanged: if (!shown) form.Keep(clanName.text, description.text, type.index, level.index)

    CreateClanView {
        id: form
        active: root.shown
        // Made: the clan's own page takes over.
        onHasClanChanged: if (hasClan && root.shown) Signals.Send(Signals.ShowClan)
    }

    Art {
        y: Theme.topBarHeight
        width: root.width
        height: 32
        key: "ui/frieze"
    }

    ScrollArea {
        id: scroll
        anchors { fill: parent; topMargin: Theme.topBarHeight + 40; bottomMargin: Theme.margin }
        contentHeight: column.height + Theme.margin

        Column {
            id: column
            x: Theme.margin
            width: scroll.width - 2 * Theme.margin
            spacing: Theme.gutter

            Item {
                width: parent.width
                height: 100

                Button {
                    id: back
                    objectName: "ClanCreate.back"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    tone: Theme.blue
                    icon: "icons/back"
                    transform: Scale { origin.x: back.width / 2; xScale: Ui.rightToLeft ? -1 : 1 }
                    onClicked: Ui.Back()
                }
                // Grey while a creation is under way.
                Heading {
                    id: title
                    objectName: "ClanCreate.title"
                    anchors.centerIn: parent
                    width: parent.width - 2 * (back.width + Theme.gutter)
                    height: 96
                    text: qsTrId("clan.createTitle")
                    SetTextColorGradientScript {
                        id: titleColor
                        text: title
                        enableColor: Theme.gilt
                        disableColor: Theme.grey.face
                    }
                    Connections {
                        target: form
                        function onBusyChanged() { titleColor.SetColor(!form.busy) }
                    }
                }
            }
            TextField {
                id: clanName
                objectName: "ClanCreate.name"
                width: parent.width
                placeholder: qsTrId("clan.createName")
                text: form.draftName
                onTextChanged: {
                    const corrected = form.CorrectName(text);
                    if (corrected !== text)
                        text = corrected;
                }
                // A tap opens the typing with the name selected; once open, taps place the cursor.
                TapArea {
                    id: nameOpener
                    enabled: !nameInput.isKeyboardOpen
                    cue: Ui.NoCue
                }
                ClanInputHandler {
                    id: nameInput
                    inputField: clanName
                    myBtn: nameOpener
                }
            }
            TextArea {
                id: description
                objectName: "ClanCreate.description"
                width: parent.width
                placeholder: qsTrId("clan.createDescription")
                text: form.draftDescription
                onTextChanged: {
                    const corrected = form.CorrectDescription(text);
                    if (corrected !== text)
                        text = corrected;
                }
            }
            Selector {
                id: type
                objectName: "ClanCreate.type"
                width: parent.width
                caption: qsTrId("clan.createType")
                // The open type comes first; without closed clans it is the only one.
                choices: form.canCreateClosed ? [qsTrId("clan.open"), qsTrId("clan.closed")] : [qsTrId("clan.open")]
                index: form.draftType
            }
            Selector {
                id: level
                objectName: "ClanCreate.level"
                width: parent.width
                caption: qsTrId("clan.createLevel")
                choices: form.levels
                index: form.draftLevel
            }
            Label {
                width: parent.width
                text: qsTrId("clan.createBadge")
                size: Theme.captionSize + 4
                color: Theme.mist
                align: Text.AlignLeft
            }
            Grid {
                id: badges
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: Theme.gutter
                Repeater {
                    model: form.badges
                    delegate: Plate {
                        id: choice
                        required property string modelData
                        required property int index
                        readonly property bool picked: form.badge === index
                        objectName: "ClanCreate.badge" + index
                        width: 200
                        height: 170
                        fill: picked ? Theme.ownPanel : Theme.tile
                        radius: 28
                        rim: picked ? Theme.gilt : [Theme.line]
                        rimWidth: picked ? 6 : 3
                        Art {
                            anchors.centerIn: parent
                            width: 136
                            height: 136
                            key: choice.modelData
                        }
                        TapArea { onTapped: form.PickBadge(choice.index) }
                    }
                }
            }
            Plate {
                id: provinceButton
                objectName: "ClanCreate.province"
                width: parent.width
                height: 112
                fill: Theme.tile
                radius: 28
                Label {
                    anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
                    width: parent.width * 0.36
                    text: qsTrId("clan.createProvince")
                    size: Theme.captionSize + 4
                    color: Theme.mist
                    align: Text.AlignLeft
                }
                Label {
                    anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    width: parent.width * 0.55
                    text: form.province === "" ? qsTrId("clan.createNoProvince") : form.ProvinceName(form.province)
                    size: Theme.captionSize + 6
                    color: form.province === "" ? Theme.mist : Theme.pale
                    align: Text.AlignRight
                }
                TapArea { onTapped: provinces.visible = true }
            }
            Button {
                objectName: "ClanCreate.buy"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 780
                height: 140
                text: qsTrId("clan.createBuy")
                available: !form.busy
                onClicked: if (available) form.Buy(clanName.text, description.text, type.index === 0, level.chosen)

                Row {
                    anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    visible: form.price > 0
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: form.priceText
                        size: Theme.captionSize + 6
                        color: Theme.gold.label
                    }
                    Art { width: 54; height: 54; key: form.currency }
                }
            }
        }
    }

    // The province picker, over the form until a province is chosen.
    Item {
        id: provinces
        anchors.fill: parent
        visible: false
        z: 2

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            MouseArea { anchors.fill: parent; onClicked: provinces.visible = false }
        }
        Panel {
            anchors { fill: parent; topMargin: Theme.topBarHeight + 60; bottomMargin: 120; leftMargin: 90; rightMargin: 90 }
            ScrollList {
                objectName: "ClanCreate.provinces"
                anchors { fill: parent; margins: 32 }
                spacing: 10
                model: form.provinces
                delegate: Plate {
                    id: row
                    required property var modelData
                    objectName: "ClanCreate.province_" + modelData.code
                    width: ListView.view.width
                    height: 96
                    fill: form.province === modelData.code ? Theme.ownPanel : Theme.tile
                    radius: 24
                    Label {
                        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
                        text: Ui.rightToLeft ? row.modelData.name : row.modelData.englishName
                        size: Theme.captionSize + 6
                        align: Text.AlignLeft
                    }
                    TapArea {
                        onTapped: {
                            form.PickProvince(row.modelData.code);
                            provinces.visible = false;
                        }
                    }
                }
            }
        }
    }

    ClanLoading {
        objectName: "ClanCreate.loading"
        shown: form.loading
    }
}

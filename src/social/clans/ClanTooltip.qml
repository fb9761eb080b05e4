import QtQuick
import Zidu.Platform
import Zidu.Social

// A member's or a writer's tooltip, over the page beside their row: below the row when the page
// has room for it there, else above. Each button shows and answers as `buttons` says.
Panel {
    id: root

    // {promote, demote, remove, report, profile}, each {shown, enabled}; empty while closed.
    property var buttons: ({})
    // The room wanted below a row to open below it.
    property real offset: height + 8
    property bool below: true
    // The middle of the row that the tooltip is beside, in the parent's units.
    property real rowCentre: 0

    signal chosen(string action)

    visible: buttons.id !== undefined
    z: 20
    x: Math.max(0, Math.min(parent.width - width, rowCentre - width / 2))
    width: Math.min(parent.width, entries.width + 48)
    height: 124
    fill: Theme.panel
    radius: 28

    // Puts the tooltip beside `row`, a row of `list`, over the rows after it rather than over the
    // page's heading when the page has room. Outside a list it goes above the row.
    function place(row, list) {
        if (list) {
            below = row.mapToItem(parent, 0, row.height).y + offset <= parent.height;
        } else {
            below = false;
        }
        const at = row.mapToItem(parent, 0, below ? row.height + 8 : -height - 8);
        rowCentre = at.x + row.width / 2;
        y = at.y;
    }

    Row {
        id: entries
        anchors.centerIn: parent
        spacing: 12
        Repeater {
            model: [
                { action: "promote", label: "clan.promote", tone: Theme.teal },
                { action: "demote", label: "clan.demote", tone: Theme.blue },
                { action: "remove", label: "clan.remove", tone: Theme.red },
                { action: "report", label: "clan.report", tone: Theme.red },
                { action: "profile", label: "clan.viewProfile", tone: Theme.teal }
            ]
            delegate: Button {
                required property var modelData
                readonly property var state: root.buttons[modelData.action] || ({})
                objectName: root.objectName + "." + modelData.action
                visible: state.shown === true
                available: state.enabled === true
                width: 176
                height: 96
                tone: modelData.tone
                text: qsTrId(modelData.label)
                textSize: 28
                onClicked: if (available) root.chosen(modelData.action)
            }
        }
    }
}

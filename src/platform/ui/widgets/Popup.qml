import QtQuick
import Zidu.Platform

// A titled panel over a darkened screen. Its children stand in a column, `contentWidth` wide.
UiView {
    id: root

    default property alias content: column.data
    property string title
    property real panelWidth: 920
    property bool closable: true
    readonly property real contentWidth: column.width

    function dismiss() {
        if (handlesBack)
            backRequested();
        else
            Hide();
    }

    objectName: name
    anchors.fill: parent
    // While it closes, the dimmer goes on swallowing taps, so that a quick second one on the panel's
    // button does not press what lies beneath.
    holdsInputWhileHiding: true
    opacity: presence
    LayoutMirroring.enabled: Ui.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
            onClicked: if (root.shown && root.closable) root.dismiss()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Panel {
        // The rosette keeps clear of the top bar, and a panel too tall for the room beneath it
        // shrinks to fit.
        readonly property real below: Theme.topBarHeight + 60
        readonly property real fit: Math.min(1, (root.height - below - Theme.margin) / height)

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(below - height * (1 - fit) / 2, (root.height - height) / 2)
        width: root.panelWidth
        height: column.y + column.height + 64
        rise: 190
        scale: fit * (0.88 + 0.12 * root.presence)
        // Two panels would mingle their titles and rosettes.
        opacity: root.covered ? 0 : 1

        enabled: root.shown

        Behavior on opacity { NumberAnimation { duration: 150 } }

        MouseArea { anchors.fill: parent }

        Art {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 84
            height: 84
            key: "ui/rosette"
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            width: parent.width - 300
            text: root.title
        }
        Button {
            objectName: root.name + ".close"
            anchors { right: parent.right; rightMargin: -14 }
            y: 70
            visible: root.closable
            tone: Theme.red
            icon: "icons/close"
            onClicked: root.dismiss()
        }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; margins: 56 }
            y: 236
            spacing: Theme.gutter
        }
    }
}

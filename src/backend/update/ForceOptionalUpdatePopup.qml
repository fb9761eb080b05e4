import QtQuick
import Zidu.Backend
import Zidu.Platform
import Zidu.Shell

// The offer of a newer build, or, when this one may no longer play, the demand for it.
Popup {
    id: root

    category: "Popup"
    name: "ForceOptionalUpdate"
    title: panels.forceUpdate ? qsTrId("update.forced.title") : qsTrId("update.optional.title")
    // A forced update leaves nothing to go back to.
    closable: !panels.forceUpdate
    handlesBack: true
    onBackRequested: if (!panels.forceUpdate) panels.LaterButton()

    ForceOptionalUpdateHolderReference { id: panels }

    Item {
        width: root.contentWidth
        height: 230

        Art {
            anchors.centerIn: parent
            width: 420
            height: 420
            key: "ui/glow"
            opacity: 0.35
        }
        Art {
            anchors.centerIn: parent
            width: 190
            height: 190
            key: panels.forceUpdate ? "icons/lock" : "icons/download"
            tint: Theme.saffron
        }
    }
    Label {
        objectName: panels.forceUpdate ? "ForceOptionalUpdate.forced" : "ForceOptionalUpdate.optional"
        width: root.contentWidth
        height: implicitHeight + 2 * Theme.gutter
        text: panels.forceUpdate ? qsTrId("update.forced.text") : qsTrId("update.optional.text")
        lines: 4
    }
    Button {
        objectName: "ForceOptionalUpdate.update"
        width: root.contentWidth
        icon: "icons/download"
        text: qsTrId("update.update")
        onClicked: panels.UpdateButton()
    }
    Button {
        objectName: "ForceOptionalUpdate.later"
        width: root.contentWidth
        visible: panels.optionalUpdate
        tone: Theme.teal
        text: qsTrId("update.later")
        onClicked: panels.LaterButton()
    }
    CurrentGameVersionView { id: build }
    Label {
        objectName: "ForceOptionalUpdate.version"
        width: root.contentWidth
        text: qsTrId("update.version").arg(build.version)
        size: Theme.captionSize
        color: Theme.mist
    }
}

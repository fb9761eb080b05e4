import QtQuick
import Zidu.Platform
import Zidu.Progression

// Shown once ever, on the pass's first opening: how fuel flies the plane, and the first reward.
Popup {
    id: root

    category: "Popup"
    name: "TilePassOnBoarding"
    title: qsTrId("tilePass.title")
    closable: false

    TilePassView { id: pass }

    // Tile 0's free reward is lifted into this, above the dimmer, while the popup explains it.
    Item {
        objectName: "TilePassOnBoarding.highlight"
        parent: root
        anchors.fill: parent
    }

    Label {
        width: root.contentWidth
        text: qsTrId("tilePass.onBoardingText")
        lines: 4
    }
    Button {
        objectName: "TilePassOnBoarding.claim"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("tilePass.claim")
        onClicked: {
            pass.OnBoardingClaim();
            root.Hide();
        }
    }
}

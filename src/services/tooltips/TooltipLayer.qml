import QtQuick
import Zidu.Platform
import Zidu.Services
import Zidu.Shell

TooltipService {
    id: root

    readonly property real padding: 32
    // What the text or the rows take, once the box is built.
    property size content

    anchors.fill: parent
    z: 1e9 // above however many popups have been opened
    opacity: presence
    transitionTime: 0.12
    boxSize: Qt.size(Math.max(160, content.width + 3 * padding), Math.max(112, content.height + 2 * padding))

    // The press goes on to whatever lies below.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            mouse.accepted = false;
            root.HideTooltip();
        }
    }

    // Built once the first tooltip is given: most starts show none.
    LayerHost {
        id: shape
        source: "Zidu/Services/tooltips/TooltipBox.qml"
        properties: ({ tooltip: root })
    }
    onTextChanged: shape.active = true
    onRowsChanged: shape.active = true
}

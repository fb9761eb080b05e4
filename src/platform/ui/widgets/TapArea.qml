import QtQuick
import Zidu.Platform

// Makes its parent a control. The parent's objectName is the name that the click is reported under.
MouseArea {
    property int cue: Ui.ButtonCue

    signal tapped

    anchors.fill: parent
    onClicked: {
        Ui.Clicked(parent.objectName, cue);
        tapped();
    }
}

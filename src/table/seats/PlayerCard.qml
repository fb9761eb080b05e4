import QtQuick
import Zidu.Platform
import Zidu.Table

// One of the four players on the matchmaking screen. Give it its `slot`.
PlayersProfileView {
    id: root

    readonly property bool ownTeam: slot % 2 === 1
    readonly property bool searching: avatar === ""

    objectName: "PlayerCard" + slot
    width: 400
    height: 420
    onFound: arrival.Play()

    Panel {
        anchors.fill: parent
        rise: 110
        fill: root.ownTeam ? Theme.ownPanel : Theme.tile
    }
    Art {
        id: back
        x: parent.width / 2 + 40
        y: 130
        width: 108
        height: 148
        rotation: 16
        key: root.backCard
    }
    Item {
        id: picture

        objectName: root.objectName + ".picture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 260
        height: 260

        Art { anchors.fill: parent; visible: root.searching; key: "table/empty_seat" }
        Art {
            anchors.fill: parent
            visible: root.searching
            key: "table/search_ring"

            NumberAnimation on rotation {
                running: root.searching && root.visible
                from: 0
                to: 360
                duration: 1600
                loops: Animation.Infinite
            }
        }
        Portrait { width: parent.width; avatar: root.avatar; frame: root.frame }
    }
    NamePlate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: parent.width - 100
        height: 62
        text: root.name || "…"
        ownTeam: root.ownTeam
    }
    // The empty seat shrinks away, and the face, its back and its name come in together at its
    // smallest, as the view shows them.
    FeedbackPlayer {
        id: arrival
        ScaleStep { target: picture; to: 0.5; duration: 0.3; ease: TweenStep.InBack }
        ScaleStep { target: back; to: 0; duration: 0.3; ease: TweenStep.InBack }
        HoldStep {}
        ScaleStep { target: picture; to: 1; duration: 0.3; ease: TweenStep.OutBack }
        ScaleStep { target: back; to: 1; duration: 0.3; ease: TweenStep.OutBack }
    }
}

import QtQuick
import Zidu.Platform
import Zidu.Progression

// One tile of the track, made under the track's rows in tile order: its free reward on one side,
// its paid one on the other, and between them its number, the line that fills as the plane passes
// and the place the plane stands. Its views show and hide the parts named below; the sequences,
// named as the pass knows them, do the rest. Its place follows its position among the rows.
TilePassRewardIndexView {
    id: row

    // From this row's top to the next one's.
    readonly property real pitch: 234
    // Above the last row.
    readonly property real space: 60
    readonly property real lane: (width - 160) / 2
    readonly property bool popUpOpen: Math.max(freeUp.scale, freeDown.scale, vipUp.scale, vipDown.scale) > 0

    function closePopUps() { rewards.ClosePopUps(); }

    // The first row stands at the foot, so that the plane climbs.
    y: (tiles - 1 - index) * pitch + space
    width: parent ? parent.width : 0
    height: 210
    // A pop-up stands over the neighbouring rows.
    z: popUpOpen ? 1 : 0

    blue: blueFace
    purple: purpleFace
    shadow: shade
    freeCheck: freeCheckMark
    yellowLine: standing
    slider: fill
    freeClaimButton: freeClaim
    handle: planeSpot
    floatingRewardPos: freeDisplay

    shrinkAnimation: FeedbackPlayer {
        objectName: "ShrinkAnimation"
        SwitchStep { target: standing; visible: false }
        ScaleStep { target: number; to: 1; duration: 0.25 }
    }
    expandAnimation: FeedbackPlayer {
        objectName: "ExpandAnimation"
        ScaleStep { target: number; to: 1.35; duration: 0.3; ease: TweenStep.OutBack }
        ScaleStep { target: purpleFace; from: 1; to: 1.04; duration: 0.4; punch: true }
    }
    activateRewardAnimation: FeedbackPlayer {
        objectName: "ActivateRewardAnimation"
        SwitchStep { target: purpleFace }
        FadeStep { target: purpleFace; from: 0; to: 1; duration: 0.5 }
        FadeStep { target: blueFace; to: 0; duration: 0.5 }
        FadeStep { target: shade; to: 0; duration: 0.5 }
        SwitchStep { target: standing }
        FadeStep { target: standing; from: 0; to: 1; duration: 0.3 }
        ScaleStep { target: freeDisplay; from: 1; to: 1.2; duration: 0.45; punch: true }
        HoldStep {}
        SwitchStep { target: blueFace; visible: false }
        SwitchStep { target: shade; visible: false }
        FadeStep { target: blueFace; to: 1 }
        FadeStep { target: shade; to: 0.4 }
    }
    deactivateFreeClaim: FeedbackPlayer {
        objectName: "DeactivateFreeClaim"
        ScaleStep { target: freeClaim; to: 0; duration: 0.2; ease: TweenStep.InBack }
        ScaleStep { target: freeCheckMark; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
        HoldStep {}
        SwitchStep { target: freeClaim; visible: false }
        ScaleStep { target: freeClaim; to: 1 }
    }

    TilePassVIPRewardIndexView {
        id: paid

        anchors.fill: parent
        index: row.index
        vipCheck: vipCheckMark
        vipLock: lock
        vipClaimButton: vipClaim
        floatingRewardPos: vipDisplay

        activateVIPClaim: FeedbackPlayer {
            objectName: "ActivateVIPClaim"
            SwitchStep { target: vipClaim }
            ScaleStep { target: vipClaim; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
        }
        deactivateVIPClaim: FeedbackPlayer {
            objectName: "DeactivateVIPClaim"
            ScaleStep { target: vipClaim; to: 0; duration: 0.2; ease: TweenStep.InBack }
            ScaleStep { target: vipCheckMark; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
            HoldStep {}
            SwitchStep { target: vipClaim; visible: false }
            ScaleStep { target: vipClaim; to: 1 }
        }
    }
    TilePassRewardView {
        id: rewards

        anchors.fill: parent
        index: row.index
        freeRewardUpwardPopUp: freeUp
        freeRewardDownwardPopUp: freeDown
        vipRewardUpwardPopUp: vipUp
        vipRewardDownwardPopUp: vipDown
        freeRewardDisplay: freeDisplay
    }

    Plate {
        id: blueFace
        anchors.fill: parent
        radius: 30
        fill: Theme.tile
        rim: [Theme.line]
        rimWidth: 4
        shadow: 6
    }
    Plate {
        id: purpleFace
        anchors.fill: parent
        visible: false
        radius: 30
        fill: Theme.premiumPanel
        rim: Theme.gilt
        rimWidth: 4
        shadow: 6
        hairline: true
    }
    // The way from the tile before to this one, which fills as the plane flies it.
    Item {
        id: fill

        property real value

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter }
        width: 18
        height: row.pitch
        visible: row.index > 0

        Rectangle {
            anchors.fill: parent
            radius: 9
            color: Theme.ink
            opacity: 0.55
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * fill.value
            radius: 9
            color: Theme.saffron
        }
    }
    Rectangle {
        id: standing
        objectName: "TilePass.tile." + row.index + ".here"
        anchors { fill: parent; margins: -2 }
        visible: false
        radius: 32
        color: "transparent"
        border { color: Theme.saffron; width: 7 }
    }
    Plate {
        id: number
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 66
        height: 66
        radius: 33
        fill: [Theme.night]
        rim: Theme.gilt
        rimWidth: 4

        Label {
            anchors.centerIn: parent
            text: row.index
            size: 34
            color: Theme.pale
        }
    }
    Item {
        id: planeSpot
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -36
        width: 112
        height: 112
    }

    // The free reward.
    Item {
        id: freeLane
        objectName: "TilePass.free." + row.index
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: row.lane

        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; margins: 8 }
            width: 230
            rise: 46
            fill: Theme.tile
        }
        Item {
            id: freeHolder
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            width: 200
            height: 150

            // Lifted above the on-boarding's dimmer on tile 0, so it keeps its own size.
            TilePassRewardPicture {
                id: freeDisplay
                lane: freeLane.objectName
                width: freeHolder.width
                height: freeHolder.height
                icon: rewards.freeIcon
                box: rewards.freeBox
                amount: rewards.freeAmount
                amountShown: !freeClaim.visible
                onTapped: rewards.ClickNormalReward()
            }
        }
        Art {
            id: freeCheckMark
            objectName: "TilePass.free." + row.index + ".check"
            anchors { horizontalCenter: freeHolder.horizontalCenter; horizontalCenterOffset: 46 }
            y: 52
            width: 60
            height: 60
            visible: false
            key: "icons/check"
        }
        Button {
            id: freeClaim
            objectName: "TilePass.free." + row.index + ".claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: 230
            height: 70
            visible: false
            tone: Theme.teal
            text: qsTrId("tilePass.claim")
            onClicked: row.Claim()
        }
    }

    // The paid reward.
    Item {
        id: vipLane
        objectName: "TilePass.vip." + row.index
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: row.lane

        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; margins: 8 }
            width: 230
            rise: 46
            fill: Theme.premiumPanel
        }
        TilePassRewardPicture {
            id: vipDisplay
            lane: vipLane.objectName
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            icon: rewards.vipIcon
            box: rewards.vipBox
            amount: rewards.vipAmount
            amountShown: !vipClaim.visible
            onTapped: rewards.ClickVIPReward()
        }
        Art {
            id: lock
            objectName: "TilePass.vip." + row.index + ".lock"
            anchors { horizontalCenter: vipDisplay.horizontalCenter; horizontalCenterOffset: 46 }
            y: 52
            width: 60
            height: 60
            key: "icons/lock"
        }
        Art {
            id: vipCheckMark
            objectName: "TilePass.vip." + row.index + ".check"
            anchors { horizontalCenter: vipDisplay.horizontalCenter; horizontalCenterOffset: 46 }
            y: 52
            width: 60
            height: 60
            visible: false
            key: "icons/check"
        }
        Button {
            id: vipClaim
            objectName: "TilePass.vip." + row.index + ".claim"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: 230
            height: 70
            visible: false
            tone: Theme.purple
            text: qsTrId("tilePass.claim")
            onClicked: paid.Claim()
        }
    }

    // Tiles the plane has not reached yet lie in shadow.
    Rectangle {
        id: shade
        objectName: "TilePass.tile." + row.index + ".ahead"
        anchors.fill: parent
        radius: 30
        color: Theme.ink
        opacity: 0.4
    }

    TilePassPopUp {
        id: freeDown
        objectName: "TilePass.free." + row.index + ".popUp"
        anchor: freeLane
        downward: true
        text: qsTrId(rewards.freePopUpText)
    }
    TilePassPopUp {
        id: freeUp
        objectName: "TilePass.free." + row.index + ".popUpAbove"
        anchor: freeLane
        text: qsTrId(rewards.freePopUpText)
    }
    TilePassPopUp {
        id: vipDown
        objectName: "TilePass.vip." + row.index + ".popUp"
        anchor: vipLane
        downward: true
        text: qsTrId(rewards.vipPopUpText)
    }
    TilePassPopUp {
        id: vipUp
        objectName: "TilePass.vip." + row.index + ".popUpAbove"
        anchor: vipLane
        text: qsTrId(rewards.vipPopUpText)
    }
}

import QtQuick
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

CardGameRewardView {
    id: root

    required property Item pile
    // Where it goes when it is the picked one.
    required property Item stage
    property bool choosable
    readonly property real enlargement: 1.5
    readonly property var rarityBackGround: [Theme.tile, Theme.ownPanel, Theme.premiumPanel]

    signal chosen

    width: 216
    height: 296
    visible: false

    feel: FeedbackPlayer {
        TweenStep { target: root; member: "horizontalScale"; to: -1; duration: 0.3; ease: TweenStep.InOutSine }
        HoldStep { duration: 0.05 }
        ReparentStep { target: root; destination: root.pile }
        MoveStep { target: root; destination: root.pile; duration: 0.3; ease: TweenStep.InBack }
    }
    claimFeel: FeedbackPlayer {
        PlaySoundStep { audioName: "lift_card_1"; active: root.border; duration: 0 }
        TweenStep { target: root; member: "horizontalScale"; to: 1; duration: 0.4; ease: TweenStep.InOutSine }
        ScaleStep { target: root; from: 1; to: root.border ? 1.18 : 1.04; duration: 0.4; punch: true }
        HoldStep { duration: 0.3 }
    }
    hideFeel: FeedbackPlayer {
        HoldStep { duration: 0.4 }
        ScaleStep { target: root; to: 0.6; ease: TweenStep.InBack }
        FadeStep { target: root; to: 0 }
        HoldStep {}
        SwitchStep { target: root; visible: false }
    }
    hideClaimedCardFeel: FeedbackPlayer {
        ReparentStep { target: root; destination: root.stage }
        MoveStep { target: root; destination: root.stage; duration: 0.35; ease: TweenStep.OutCubic }
        ScaleStep { target: root; to: root.enlargement; duration: 0.35; ease: TweenStep.OutBack }
    }

    Art {
        anchors.centerIn: parent
        visible: root.border
        width: 460
        height: 460
        key: "ui/glow"
    }
    Item {
        anchors.fill: parent
        transform: Scale { origin.x: root.width / 2; xScale: Math.abs(root.horizontalScale) }

        Art {
            anchors.fill: parent
            visible: !root.showsFront
            key: "items/backCard_1"
        }
        Plate {
            anchors { fill: parent; margins: 11 }
            visible: root.showsFront
            oversample: root.enlargement
            radius: 18
            fill: root.rarityBackGround[Math.min(root.rarity, 2)]
            rim: root.border || root.rarity > 1 ? Theme.gilt : Theme.paper
            rimWidth: 7
            shadow: 5
            hairline: true

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.gems > 0 ? 12 : 30
                width: 150
                height: 140
                oversample: root.enlargement
                key: "shop/coins_" + Math.min(6, 2 * root.rarity + 2)
            }
            Heading {
                y: root.gems > 0 ? 140 : 176
                width: parent.width
                oversample: root.enlargement
                text: root.transactionValue
                size: 54
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 210
                visible: root.gems > 0
                spacing: 6

                Art {
                    width: 44
                    height: 46
                    oversample: root.enlargement
                    key: "icons/gem"
                }
                Label {
                    text: root.gems
                    size: 34
                }
            }
        }
    }
    TapArea {
        enabled: root.choosable
        onTapped: root.chosen()
    }
}

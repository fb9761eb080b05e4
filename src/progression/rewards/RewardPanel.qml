import QtQuick
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

RewardViewFeelHolder {
    id: root

    // By ChestAnimationType.
    readonly property var chests: ["icons/gift", "shop/coins_3", "shop/coins_4", "shop/coins_5",
        "shop/coins_6", "shop/gems_5", "icons/gift", "shop/gems_3", "shop/gems_4", "shop/gems_6"]

    signal claimed

    objectName: "RewardPanel"
    width: parent.width
    height: parent.height
    layout: grid

    background: FeedbackPlayer {
        FadeStep { target: ground; from: 0; to: 1; duration: 0.2 }
    }
    header: FeedbackPlayer {
        ScaleStep { target: heading; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
    }
    showPayout: FeedbackPlayer {
        PlaySoundStep { audioName: "big_reward"; duration: 0 }
        ScaleStep { target: chest; from: 1; to: 1.12; duration: 0.3; punch: true }
    }
    showTapToClaim: FeedbackPlayer {
        ScaleStep { target: tapToClaim; from: 0; to: 1; duration: 0.2; ease: TweenStep.OutBack }
    }

    itemTemplate: Component {
        PayoutView {
            id: row
            width: grid.baseItemSize.width
            height: grid.baseItemSize.height
            showFeedbackPlayer: tile.show
            claimFeedbackPlayer: FeedbackPlayer {
                MoveStep { target: row; destination: row.parent; duration: 0.5; ease: TweenStep.InBack }
                ScaleStep { target: tile; to: 0; duration: 0.5; ease: TweenStep.InQuad }
            }

            PayoutTile { id: tile; image: row.image; kind: row.kind; text: row.text }
        }
    }
    currencyTemplate: Component {
        CoinPayoutView {
            id: currencyRow
            width: grid.baseItemSize.width
            height: grid.baseItemSize.height
            showFeedbackPlayer: currencyTile.show
            claimFeedbackPlayer: FeedbackPlayer {
                ScaleStep { target: currencyTile; to: 0; ease: TweenStep.InBack }
            }

            PayoutTile { id: currencyTile; image: currencyRow.image; kind: currencyRow.kind; text: currencyRow.text }
        }
    }

    Rectangle {
        id: ground
        anchors.fill: parent
        opacity: 0
        color: Qt.alpha(Theme.ink, 0.93)

        Art {
            x: (parent.width - width) / 2
            y: 440 - height / 2
            width: 1500
            height: 1500
            key: "ui/rays"
            oversample: 0.5
        }
        MouseArea {
            anchors.fill: parent
            enabled: tapToClaim.scale > 0
            onClicked: root.claimed()
        }
    }
    Item {
        id: heading
        y: 220
        width: parent.width
        height: 620
        scale: 0

        Art {
            anchors.centerIn: chest
            width: 720
            height: 720
            key: "ui/glow"
        }
        Art {
            id: chest
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: 400
            key: root.chests[root.chestType]
        }
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: 1000
            height: 270
            key: "table/ribbon_red"
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            width: 560
            text: qsTrId("reward.title")
            size: 92
            serif: true
            fill: [Theme.ivory, Theme.pale, Theme.saffron]
            edge: Theme.red.lip
        }
    }
    AutoScalingGridLayout {
        id: grid
        x: Theme.margin
        y: 880
        width: parent.width - 2 * Theme.margin
        height: 660
        spacing: Qt.size(Theme.gutter, Theme.gutter)
        baseItemSize: Qt.size(320, 380)
    }
    Button {
        id: tapToClaim
        objectName: "Reward.claim"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1600
        width: 720
        height: 160
        scale: 0
        visible: scale > 0
        text: qsTrId("reward.claim")
        onClicked: root.claimed()
    }
}

import QtQuick
import Zidu.Economy
import Zidu.Platform
import Zidu.Progression
import Zidu.Shell

CardGameDailyGiftInnerService {
    id: root

    property bool available
    property bool hasStreak
    readonly property bool previewing: phase === CardGameDailyGiftInnerService.Preview

    signal finished

    timer: nextGift.view
    streakTimer: streakEnd.view
    rewardValueCountFeel: result.countFeel
    impactFeel: result.impactFeel
    showSecondPartFeel: FeedbackPlayer {
        FadeStep { target: result; to: 1; duration: 0.2 }
    }
    feel: FeedbackPlayer {
        PlaySoundStep { audioName: "shuffle" }
        ScaleStep { target: mainHolder; from: 1; to: 1.25; duration: 0.6; punch: true }
        RotateStep { target: mainHolder; from: 0; to: 360; duration: 0.6; ease: TweenStep.InOutQuad }
    }

    GiftDays {
        width: parent.width
    }

    Well {
        id: cloth
        y: 166
        width: parent.width
        height: 940
        fill: ["#0A1442", "#101F60"]

        Grid {
            anchors.centerIn: parent
            columns: 3
            columnSpacing: 50
            rowSpacing: 8
            opacity: root.previewing && !root.available ? 0.55 : 1

            Repeater {
                model: 9

                Item {
                    id: place

                    required property int index

                    width: 216
                    height: 296

                    GiftCard {
                        id: card
                        objectName: "DailyGift.card" + place.index
                        pile: mainHolder
                        stage: result.cardPlace
                        choosable: root.phase === CardGameDailyGiftInnerService.Choosing
                        onChosen: root.OnClick(card)
                    }
                    FeedbackPlayer {
                        HoldStep { duration: 0.05 * place.index }
                        PlaySoundStep { audioName: "deal_card"; duration: 0 }
                        ReparentStep { destination: place }
                        MoveStep { destination: place; duration: 0.3; ease: TweenStep.OutCubic }
                    }
                }
            }
        }
        Item {
            id: mainHolder
            anchors.centerIn: parent
        }
        GiftResult {
            id: result
            anchors.fill: parent
            opacity: 0
            visible: opacity > 0
        }
    }

    Item {
        id: action
        anchors { top: cloth.bottom; topMargin: Theme.gutter }
        width: parent.width
        height: 140

        Button {
            objectName: "DailyGift.shuffle"
            anchors.centerIn: parent
            visible: root.previewing && root.available
            text: qsTrId("gift.shuffle")
            onClicked: root.Shuffle()
        }
        Heading {
            anchors.centerIn: parent
            width: parent.width
            visible: root.previewing ? !root.available : root.phase === CardGameDailyGiftInnerService.Choosing
            text: root.previewing ? qsTrId("gift.comeBack") : qsTrId("gift.choose")
            size: 58
        }
        Button {
            objectName: "DailyGift.collect"
            anchors.centerIn: parent
            visible: root.phase === CardGameDailyGiftInnerService.Claimed
            tone: Theme.teal
            text: qsTrId("gift.collect")
            onClicked: {
                root.Collect();
                root.finished();
            }
        }
    }

    Row {
        id: facts

        readonly property real share: (root.width - 2 * spacing) / 3

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 14

        GiftFact {
            width: facts.share
            caption: qsTrId("gift.levelBonus").arg(level.levelText)
            icon: "icons/coin"
            text: "+" + level.bonus

            CardGameLevelView { id: level }
        }
        GiftCountdown {
            id: nextGift
            width: facts.share
            caption: qsTrId("gift.next")
            icon: "icons/gift"
        }
        GiftCountdown {
            id: streakEnd
            visible: root.hasStreak
            width: facts.share
            caption: qsTrId("gift.streakEnds")
            icon: "icons/star"
        }
    }
}

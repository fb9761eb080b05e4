import QtQuick
import Zidu.Platform
import Zidu.Table

Page {
    id: root

    // Kept by the scene, which hears the match end while this page is not built. It is seen while
    // the page is, since its applause and fireworks stop once it is not.
    required property FinalGameScoreAndResultView result

    signal menuRequested

    category: "Game"
    name: "GameScoreView"
    handlesBack: true
    onBackRequested: menuRequested()
    onShownChanged: if (shown) root.result.ActiveWinLoseText()

    Binding { target: root.result; property: "visible"; value: root.visible }
    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: Item {
            Component.onCompleted: {
                hero.enter();
                rewarding.Play();
            }

            ResultHero { id: hero; won: root.result.isSelfWin }
            Connections {
                target: root.result

                function onFireworkBurst(index: int) {
                    hero.burst(index);
                }
            }
            TeamResult { x: Theme.margin; y: 668; team: root.result.winners; own: root.result.isSelfWin; winner: true }
            TeamResult { x: Theme.margin; y: 996; team: root.result.losers; own: !root.result.isSelfWin }

            Art { anchors.centerIn: rewards; width: 1008; height: 40; key: "table/rule" }
            Label { id: rewards; x: 400; y: 1292; width: 280; size: 46; color: Theme.pale; text: qsTrId("table.rewards") }
            Row {
                x: Theme.margin
                y: 1376
                spacing: Theme.gutter

                RewardTile { id: coins; scale: 0; icon: "icons/coin"; amount: root.result.coinAchievement; caption: qsTrId("table.coins") }
                RewardTile { id: xp; scale: 0; icon: "icons/xp"; amount: root.result.xpAchievement; caption: qsTrId("table.experience") }
                RewardTile { id: trophies; scale: 0; icon: "icons/trophy"; amount: root.result.trophyAchievement; caption: qsTrId("table.trophies") }
            }
            FeedbackPlayer {
                id: rewarding

                ScaleStep { target: coins; to: 1; delay: 0.3; duration: 0.35; ease: TweenStep.OutBack }
                ScaleStep { target: xp; to: 1; delay: 0.45; duration: 0.35; ease: TweenStep.OutBack }
                ScaleStep { target: trophies; to: 1; delay: 0.6; duration: 0.35; ease: TweenStep.OutBack }
            }
            Button {
                objectName: "Result.menu"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1716
                width: 780
                height: 156
                text: qsTrId("table.mainMenu")
                textSize: 68
                onClicked: root.menuRequested()
            }
        }
    }
}

import QtQuick
import Zidu.Platform
import Zidu.Table

Page {
    id: root

    signal menuRequested

    category: "Game"
    name: "GameScoreView"
    handlesBack: true
    onBackRequested: menuRequested()
    onShownChanged: if (shown) result.ActiveWinLoseText()

    FinalGameScoreAndResultView { id: result; objectName: "Result.view" }
    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: Item {
            Component.onCompleted: {
                hero.enter();
                rewarding.Play();
            }

            ResultHero { id: hero; won: result.isSelfWin }
            Connections {
                target: result

                function onFireworkBurst(index: int) {
                    hero.burst(index);
                }
            }
            TeamResult { x: Theme.margin; y: 668; team: result.winners; own: result.isSelfWin; winner: true }
            TeamResult { x: Theme.margin; y: 996; team: result.losers; own: !result.isSelfWin }

            Art { anchors.centerIn: rewards; width: 1008; height: 40; key: "table/rule" }
            Label { id: rewards; x: 400; y: 1292; width: 280; size: 46; color: Theme.pale; text: qsTrId("table.rewards") }
            Row {
                x: Theme.margin
                y: 1376
                spacing: Theme.gutter

                RewardTile { id: coins; scale: 0; icon: "icons/coin"; amount: result.coinAchievement; caption: qsTrId("table.coins") }
                RewardTile { id: xp; scale: 0; icon: "icons/xp"; amount: result.xpAchievement; caption: qsTrId("table.experience") }
                RewardTile { id: trophies; scale: 0; icon: "icons/trophy"; amount: result.trophyAchievement; caption: qsTrId("table.trophies") }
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

import QtQuick
import Zidu.Platform
import Zidu.Progression

// The home of the reward panels. They dim the screen themselves.
UiView {
    id: root

    objectName: name
    category: "Reward"
    name: "RewardViewView"
    anchors.fill: parent
    handlesBack: true
    onBackRequested: claim.ClaimReward()

    EconomyRewardViewClaimScript { id: claim }
    MouseArea { anchors.fill: parent }
    RewardStage {
        anchors.fill: parent
        destination: portrait
        rewardPanelTemplate: Component {
            RewardPanel { onClaimed: claim.ClaimReward() }
        }
    }
    // Over the player's portrait in the top bar.
    Item {
        id: portrait
        x: Ui.rightToLeft ? root.width - width : 0
        width: Theme.topBarHeight
        height: Theme.topBarHeight
    }
}

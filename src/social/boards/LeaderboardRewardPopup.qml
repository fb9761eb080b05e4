import QtQuick
import Zidu.Platform
import Zidu.Social

// The prize of a period that ended while the game was closed, claimed one at a time.
Popup {
    id: root

    category: "Leaderboard"
    name: "Reward"
    title: prize.leaderboardEvent ? qsTrId("leaderboard.prize." + prize.leaderboardEvent) : ""
    closable: false
    onVisibleChanged: if (visible) prize.ShowNextLeaderboardView()

    LeaderboardRewardView { id: prize }

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 260
        key: "icons/trophy"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Art { width: 80; height: 80; key: prize.rewardIcon; anchors.verticalCenter: parent.verticalCenter }
        Label { text: prize.rewardText; size: Theme.titleSize; color: Theme.pale; anchors.verticalCenter: parent.verticalCenter }
    }
    Button {
        objectName: "LeaderboardReward.claim"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        height: 150
        text: qsTrId("leaderboard.claim")
        onClicked: {
            prize.GrantAndShowReward();
            prize.ShowNextLeaderboardView();
            if (!prize.showing)
                root.Hide();
        }
    }
}

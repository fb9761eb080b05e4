import QtQuick
import Zidu.Platform
import Zidu.Social

// Reporting a player. Nothing is sent: the thanks show, and the popup closes by itself.
Popup {
    id: root

    category: "Popup"
    name: "LeaderboardReport"
    title: qsTrId("leaderboard.reportTitle")

    LeaderboardReportView { id: report }

    Label {
        width: parent.width
        text: report.thanksShown ? qsTrId("leaderboard.reportThanks") : qsTrId("leaderboard.reportQuestion")
        lines: 3
        color: Theme.ivory
    }
    Button {
        objectName: "LeaderboardReport.send"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        height: 140
        tone: Theme.red
        text: qsTrId("leaderboard.report")
        available: !report.thanksShown
        onClicked: report.ShowThanks()
    }
}

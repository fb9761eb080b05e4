import QtQuick
import Zidu.Platform
import Zidu.Social

// Reporting a clan member or a message's writer, for one of a few reasons. Nothing is sent: the
// thanks show, and the popup closes by itself.
Popup {
    id: root

    property string target
    property var reasons: [false, false, false]

    function open(name) {
        target = name;
        reasons = [false, false, false];
        report.ShowReportPopup();
    }

    category: "Popup"
    name: "ClanReport"
    title: qsTrId("clan.reportTitle")

    ReportPopupView { id: report }

    Label {
        objectName: "ClanReport.target"
        width: root.contentWidth
        text: root.target
        color: Theme.pale
        verbatim: true
    }
    Repeater {
        model: ["clan.reportWords", "clan.reportCheating", "clan.reportName"]
        delegate: Item {
            id: reason
            required property string modelData
            required property int index
            width: root.contentWidth
            height: 96
            Label {
                anchors { left: parent.left; right: toggle.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: qsTrId(reason.modelData)
                size: Theme.captionSize + 6
                align: Text.AlignLeft
            }
            Toggle {
                id: toggle
                objectName: "ClanReport.reason" + reason.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                checked: root.reasons[reason.index]
                onToggled: on => {
                    const chosen = root.reasons.slice();
                    chosen[reason.index] = on;
                    root.reasons = chosen;
                }
            }
        }
    }
    Label {
        width: root.contentWidth
        visible: report.thanksShown
        text: qsTrId("clan.reportThanks")
        lines: 2
        color: Theme.turquoise
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gutter
        Button {
            objectName: "ClanReport.profile"
            width: 340
            height: 130
            tone: Theme.blue
            text: qsTrId("clan.viewProfile")
            textSize: 40
            available: report.canViewProfile
            onClicked: if (available) report.ViewProfileClicked()
        }
        Button {
            objectName: "ClanReport.send"
            width: 340
            height: 130
            tone: Theme.red
            text: qsTrId("clan.report")
            textSize: 40
            available: !report.thanksShown && root.reasons.indexOf(true) >= 0
            onClicked: if (available) report.ShowThanks()
        }
    }
}

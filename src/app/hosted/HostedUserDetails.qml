import QtQuick
import Zidu.App
import Zidu.Backend
import Zidu.Economy
import Zidu.Platform
import Zidu.Shell

// The profile as the main scene hosts it, with what its controls reach there.
UserDetails {
    id: root

    required property InputService input
    required property ViewHost shop
    required property BackendUserIdView userId

    onSubmitted: field => root.showOutcome(root.input.OnClickProfileSubmit(field))
    onShopRequested: store => {
        root.shop.view().open(store);
        Signals.Send(Signals.ShowShop);
    }

    Label {
        objectName: "UserDetails.userId"
        anchors.verticalCenter: parent.verticalCenter
        width: 290
        text: root.userId.text
        size: 25
        lines: 2
        color: Theme.mist
        verbatim: true
    }
    Button {
        objectName: "UserDetails.statistics"
        width: 140
        height: 140
        tone: Theme.blue
        icon: "icons/stats"
        tintIcon: false
        onClicked: Signals.Send(Signals.ShowStatistics)
    }
    Button {
        objectName: "UserDetails.copyId"
        width: 140
        height: 140
        icon: "icons/copy"
        onClicked: root.userId.Copy()
    }
}

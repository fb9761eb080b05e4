import QtQuick
import Zidu.Economy
import Zidu.Platform

// The emotes or the phrases that the player takes to the table.
Panel {
    id: root

    required property bool phrases

    height: slots.y + slots.height + 28
    shadow: 6

    Label {
        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: 20
        text: root.phrases ? qsTrId("shop.deck.chat") : qsTrId("shop.deck.emote")
        size: 34
        color: Theme.pale
    }
    Grid {
        id: slots
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        columns: root.phrases ? 3 : 8
        spacing: 10

        Repeater {
            model: root.phrases ? 6 : 8
            delegate: root.phrases ? phraseSlot : emoteSlot
        }
    }

    Component {
        id: emoteSlot

        Well {
            id: well

            required property int index

            width: 110
            height: 110
            radius: 26
            rim: [slot.filled ? Theme.turquoise : Theme.line]

            EmoteDeckView { id: slot; objectName: "Deck.emote." + well.index; deckId: well.index }
            Clip {
                anchors { fill: parent; margins: 6 }
                visible: slot.filled
                key: slot.emoteAddressKey
                onFinished: Stop()
            }
        }
    }
    Component {
        id: phraseSlot

        Well {
            id: well

            required property int index

            width: 310
            height: 92
            radius: 26

            ChatDeckView { id: slot; objectName: "Deck.chat." + well.index; deckId: well.index }
            PhrasePlate {
                anchors.fill: parent
                visible: slot.filled
                phrase: slot.chatLocalizationKey
                size: 27
                shadow: 0
            }
        }
    }
}

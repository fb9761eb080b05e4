import QtQuick
import Zidu.Economy
import Zidu.Platform
import Zidu.Table

// The two decks, on a panel that rises from the chat's button. A tap beside it closes it.
UiView {
    id: root

    // Kept by the scene, which hears the chat asked for while this view is not built.
    required property SelectEmoteAndChatView picker
    property bool seen: false

    signal dismissed

    component EmptySlot: Well {
        anchors.fill: parent
        radius: 26
        opacity: 0.45

        Art { anchors.centerIn: parent; width: 44; height: 44; key: "ui/rosette"; tint: Theme.line }
    }

    category: "Game"
    name: "ChatPicker"
    objectName: name
    anchors.fill: parent
    opacity: presence
    onShownChanged: {
        seen = true;
        if (!shown)
            root.picker.OnHidden();
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.dismissed()
    }
    Loader {
        x: 1080 - Theme.margin - width
        y: 1744 - height
        active: root.seen
        scale: 0.85 + 0.15 * root.presence
        transformOrigin: Item.BottomRight

        sourceComponent: Panel {
            width: decks.width + 64
            height: decks.height + 52
            LayoutMirroring.enabled: Ui.rightToLeft
            LayoutMirroring.childrenInherit: true

            MouseArea { anchors.fill: parent }
            Column {
                id: decks
                x: 32
                y: 32
                spacing: 16

                Grid {
                    columns: 4
                    spacing: 16

                    Repeater {
                        model: 8

                        EmoteDeckView {
                            id: emote

                            required property int index

                            objectName: "ChatPicker.emote" + index
                            deckId: index
                            width: 190
                            height: 160
                            scale: emoteArea.containsPress ? 0.94 : 1

                            EmptySlot { visible: !emote.filled }
                            Plate {
                                anchors.fill: parent
                                visible: emote.filled
                                radius: 26
                                fill: Theme.blue.face
                                rim: [Theme.sky, Theme.line]
                                rimWidth: 4
                                shadow: 5

                                Clip { anchors { fill: parent; margins: 8 } key: emote.emoteAddressKey }
                            }
                            ChatInput { id: emoteInput; emoteView: emote }
                            TapArea { id: emoteArea; enabled: emote.filled; onTapped: emoteInput.SendEmote() }
                        }
                    }
                }
                Grid {
                    columns: 2
                    spacing: 16

                    Repeater {
                        model: 6

                        ChatDeckView {
                            id: phrase

                            required property int index

                            objectName: "ChatPicker.phrase" + index
                            deckId: index
                            width: 396
                            height: 108
                            scale: phraseArea.containsPress ? 0.96 : 1

                            EmptySlot { visible: !phrase.filled }
                            Plate {
                                anchors.fill: parent
                                visible: phrase.filled
                                radius: 26
                                fill: Theme.paper
                                rim: [Theme.ink]
                                rimWidth: 4
                                shadow: 5

                                Label {
                                    anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                                    text: phrase.chatLocalizationKey ? qsTrId(phrase.chatLocalizationKey) : ""
                                    size: text.length > 20 ? 30 : 34
                                    lines: 2
                                    color: Theme.night
                                }
                            }
                            ChatInput { id: phraseInput; chatView: phrase }
                            TapArea { id: phraseArea; enabled: phrase.filled; onTapped: phraseInput.SendChat() }
                        }
                    }
                }
                Label {
                    width: parent.width
                    text: qsTrId("picker.hint")
                    size: Theme.captionSize
                    color: Theme.mist
                }
            }
        }
    }
}

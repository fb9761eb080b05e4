import Zidu.App
import Zidu.Table

// The table's page as the main scene places it: a tap on the chat's button is told to the input.
GameBorder {
    id: root

    required property InputService input

    TableChat { onPickerRequested: root.input.OnClickChat() }
}

import Zidu.App
import Zidu.Table

// The chat's picker as the main scene hosts it: a tap beside it is told to the input.
ChatPicker {
    id: root

    required property InputService input

    onDismissed: root.input.OnClickChat()
}

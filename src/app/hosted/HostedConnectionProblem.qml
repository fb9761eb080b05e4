import Zidu.App
import Zidu.Match

// The connection problem as the main scene hosts it: its confirmation goes back to the menu.
ConnectionProblemNotice {
    id: root

    required property InputService input

    onConfirmed: root.input.OnClickBackToMainMenu()
}

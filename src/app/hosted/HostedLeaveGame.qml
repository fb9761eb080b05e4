import Zidu.App
import Zidu.Table

// The question before leaving a match, as the main scene hosts it: leaving is told to the input.
LeaveGamePopup {
    id: root

    required property InputService input

    onLeaveConfirmed: root.input.OnClickLeaveGame()
}

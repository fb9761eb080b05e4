import Zidu.App
import Zidu.Match

// The prompt to rejoin a match as the main scene hosts it: either answer is told to the input.
ResumePopup {
    id: root

    required property InputService input

    onRejoinRequested: root.input.OnClickReconnect()
    onGiveUpRequested: root.input.OnClickBackToMainMenuReconnect()
}

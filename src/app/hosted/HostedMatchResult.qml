import Zidu.App
import Zidu.Table

// The match's result as the main scene hosts it: going back to the menu is told to the input.
MatchResult {
    id: root

    required property InputService input

    onMenuRequested: root.input.OnClickBackToMainMenuEndGame()
}

import Zidu.App
import Zidu.Table

// The hakem's choice of the trump as the main scene hosts it: the suit chosen is told to the input.
TrumpChooser {
    id: root

    required property InputService input

    onChosen: trump => root.input.SelectZidu(trump)
}

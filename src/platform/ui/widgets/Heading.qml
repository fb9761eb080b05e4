import Zidu.Platform

// A title or a large number in gilt letters. Never for what players typed.
Lettering {
    property string text

    letters: Ui.rightToLeft ? Ui.Digits(text) : text
    size: Theme.titleSize
    fill: Theme.gilt
    edge: Theme.ink
}

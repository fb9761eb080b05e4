import Zidu.App
import Zidu.Economy

// The buy popup as the main scene hosts it: a purchase asked for is told to the input.
BuyItemPopup {
    id: root

    required property InputService input

    onBuyRequested: root.input.OnClickBuyItem()
}

import Zidu.App
import Zidu.Economy

// The notice of too little currency as the main scene hosts it: its confirmation goes to the shop.
NotEnoughCurrencyPopup {
    id: root

    required property InputService input

    onConfirmed: root.input.NotEnoughMoney_GoToShop()
}

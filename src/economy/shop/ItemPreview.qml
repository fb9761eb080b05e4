import QtQuick
import Zidu.Economy

// What an offer looks like, whatever its kind.
ItemArt {
    required property ShopItemDetails offer

    kind: offer.kind
    picture: offer.kind === "Chat" ? offer.chatLocalizationKey : offer.shopIcon
    badge: offer.quantity > 0 ? qsTrId("shop.pack").arg(offer.quantity) : offer.hours > 0 ? qsTrId("shop.hours").arg(offer.hours) : ""
}

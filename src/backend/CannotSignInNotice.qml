import QtQuick
import Zidu.Platform

// The server turned the sign-in away: this game's server key is not its own, most likely. The
// game plays on offline.
Notice {
    category: "Popup"
    name: "CannotSignIn"
    title: qsTrId("signIn.refused.title")
    icon: "icons/wifi_off"
    text: qsTrId("signIn.refused.text")
}

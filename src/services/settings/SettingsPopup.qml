import QtQuick
import Zidu.Platform
import Zidu.Services
import Zidu.Shell

Popup {
    id: root

    signal musicSwitched(bool on)
    signal sfxSwitched(bool on)
    signal hapticsSwitched(bool on)
    signal englishChosen
    signal persianChosen

    category: "Popup"
    name: "Settings"
    title: qsTrId("settings.title")

    MusicSwitchView { id: switches }

    SettingRow {
        switchName: "Settings.music"
        icon: "icons/music"
        text: qsTrId("settings.music")
        checked: switches.music
        onToggled: on => root.musicSwitched(on)
    }
    SettingRow {
        switchName: "Settings.sfx"
        icon: "icons/sound"
        text: qsTrId("settings.effects")
        checked: switches.sfx
        onToggled: on => root.sfxSwitched(on)
    }
    SettingRow {
        switchName: "Settings.haptics"
        icon: "icons/vibration"
        text: qsTrId("settings.vibration")
        checked: switches.haptics
        onToggled: on => root.hapticsSwitched(on)
    }

    Label {
        width: parent.width
        height: 90
        text: qsTrId("settings.language")
        color: Theme.mist
    }

    // Each language is named in itself and keeps its side, for whoever cannot read the other.
    Item {
        width: parent.width
        height: 128

        Button {
            objectName: "Settings.english"
            width: (parent.width - Theme.gutter) / 2
            height: parent.height
            text: "English"
            tone: Ui.locale === "en" ? Theme.gold : Theme.blue
            onClicked: root.englishChosen()
        }
        Button {
            objectName: "Settings.persian"
            x: parent.width - width
            width: (parent.width - Theme.gutter) / 2
            height: parent.height
            text: "فارسی"
            tone: Ui.locale === "fa" ? Theme.gold : Theme.blue
            onClicked: root.persianChosen()
        }
    }

    CurrentGameVersionView { id: build }
    Label {
        objectName: "Settings.version"
        width: parent.width
        height: 64
        text: qsTrId("update.version").arg(build.version)
        size: Theme.captionSize
        color: Theme.mist
    }
}

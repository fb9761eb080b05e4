import Zidu.App
import Zidu.Services

// The settings as the main scene hosts them: each switch and language is told to the input.
SettingsPopup {
    id: root

    required property InputService input

    onMusicSwitched: on => root.input.OnClickMusicSwitch(on)
    onSfxSwitched: on => root.input.OnClickSFXSwitch(on)
    onHapticsSwitched: on => root.input.OnClickHapticsSwitch(on)
    onEnglishChosen: root.input.ChangeLanguageToEnglish()
    onPersianChosen: root.input.ChangeLanguageToPersian()
}

/*
 * Handles the settings controls and the sounds that go with taps and swipes. Switches are kept as
 * numbers in core components, 1 for on and 0 for off, and a language change reaches the
 * translations, the stored preferences and the core context together. The sound methods share
 * PlayWithImpact, which adds one light haptic tap.
 */
#include "app/input/input_service.h"
#include "platform/devices/haptics_player.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "shell/components/settings.h"
#include "shell/local_settings.h"
#include "shell/services/audio.h"
#include "shell/ui_signals.h"

namespace zidu {

void InputService::BtnSound() { PlayWithImpact({AudioService::SwipeButton}); }

void InputService::CheckBoxSound() { PlayWithImpact({AudioService::checkbox}); }

void InputService::SwipeSound() { PlayWithImpact({AudioService::FastSwipe}); }

void InputService::TabSwipeSound() {
    PlayWithImpact({AudioService::checkbox, AudioService::FastSwipe});
}

void InputService::OnClickMusicSwitch(bool on) {
    Guard([&] { core().Replace<MusicState>(on ? 1 : 0); });
}

void InputService::OnClickSFXSwitch(bool on) {
    Guard([&] { core().Replace<SFXState>(on ? 1 : 0); });
}

void InputService::OnClickHapticsSwitch(bool on) {
    Guard([&] { core().Replace<Haptics>(on ? 1 : 0); });
}

void InputService::ChangeLanguageToPersian() { ChangeLanguage("fa"); }

void InputService::ChangeLanguageToEnglish() { ChangeLanguage("en"); }

void InputService::SendGoToSettingSignal() {
    Guard([] { SendSignal(Signals::ShowSettings); });
}

void InputService::SendBackSignal() {
    Guard([] { Navigation::instance().Send(kBack); });
}

// Empties the whole store, including the language code that ChangeLanguage wrote. The components
// in core() are not reset here.
void InputService::ClearPreferences() {
    Guard([&] { engine().preferences.DeleteAll(); });
}

// However many sounds are given, the impact comes once: a tab swipe starts two sounds and gives
// one tap.
void InputService::PlayWithImpact(std::initializer_list<std::string_view> sounds) {
    Guard([&] {
        for (const std::string_view sound : sounds) {
            Audio().Play(sound);
        }
        HapticsPlayer::instance().PlayLightImpact();
    });
}

// The stored code is what the next start reads back to choose its language; the component tells
// the running game.
void InputService::ChangeLanguage(const std::string& code) {
    Guard([&] {
        Localization::instance().Select(code);
        engine().preferences.SetString(PrefsLangKey::langKey, code);
        core().Replace<CoreLanguage>(code);
    });
}

}  // namespace zidu

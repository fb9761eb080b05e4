/*
 * Passes requests for sounds and buses on to the mixer by name, and drops plays and stops once the
 * engine is quitting.
 */
#include "services/audio/dovrek_audio_service.h"

namespace zidu {
namespace {

std::string_view NameOf(SoundBus bus) { return bus == SoundBus::Music ? "Music" : "SFX"; }

}  // namespace

void DovrekAudioService::StopPlaying(std::string_view soundName) {
    if (!engine_.IsQuitting()) {
        mixer_->Stop(soundName);
    }
}

void DovrekAudioService::PlaySound(std::string_view soundName) {
    if (!engine_.IsQuitting()) {
        mixer_->Play(soundName);
    }
}

// The stop comes first so that a sound still playing starts over; PlaySound alone sends no stop.
void DovrekAudioService::Play(std::string_view sound) {
    StopPlaying(sound);
    PlaySound(sound);
}

void DovrekAudioService::MuteBus(SoundBus bus) { mixer_->SetBusMuted(NameOf(bus), true); }

void DovrekAudioService::UnmuteBus(SoundBus bus) { mixer_->SetBusMuted(NameOf(bus), false); }

}  // namespace zidu

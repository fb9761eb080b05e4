/*
 * Hands sounds and bus changes to the mixer under their names; while the engine is quitting, plays
 * and stops do nothing.
 */
#include "services/audio/zidu_audio_service.h"

namespace zidu {
namespace {

std::string_view NameOf(SoundBus bus) { return bus == SoundBus::Music ? "Music" : "SFX"; }

}  // namespace

void ZiduAudioService::StopPlaying(std::string_view soundName) {
    if (!engine_.IsQuitting()) {
        mixer_->Stop(soundName);
    }
}

void ZiduAudioService::PlaySound(std::string_view soundName) {
    if (!engine_.IsQuitting()) {
        mixer_->Play(soundName);
    }
}

// Restarts the sound: whatever still plays under this name is stopped before it is played again.
void ZiduAudioService::Play(std::string_view sound) {
    StopPlaying(sound);
    PlaySound(sound);
}

void ZiduAudioService::MuteBus(SoundBus bus) { mixer_->SetBusMuted(NameOf(bus), true); }

void ZiduAudioService::UnmuteBus(SoundBus bus) { mixer_->SetBusMuted(NameOf(bus), false); }

}  // namespace zidu

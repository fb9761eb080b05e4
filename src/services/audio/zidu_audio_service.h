/*
 * Declares the audio service that works on a mixer handed in by its creator and asks the engine
 * whether it is quitting.
 */
#pragma once

#include <memory>

#include "platform/audio/mixer.h"
#include "shell/services/audio.h"

namespace zidu {

class ZiduAudioService final : public Registered<IZiduAudioService> {
public:
    explicit ZiduAudioService(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

    void StopPlaying(std::string_view soundName) override;
    void PlaySound(std::string_view soundName) override;
    void Play(std::string_view sound) override;
    void MuteBus(SoundBus bus) override;
    void UnmuteBus(SoundBus bus) override;

private:
    const Engine& engine_ = Engine::Current();
    // Shared ownership keeps the mixer alive for at least as long as this service.
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace zidu

#include "platform/audio/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// The format of assets/sounds, so that loading a clip converts nothing.
constexpr int kSampleRate = 24000;
constexpr int kBufferSamples = 512;

std::string FileOf(const std::string& clip) { return fmt::format("sounds/{}.wav", clip); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a screenful; SDL's own error says all there is to know.
void QuietAlsa() {
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

SdlMixer::SdlMixer(Assets assets) : assets_(std::move(assets)) {
    try {
        const auto buses = nlohmann::json::parse(assets_.Read("config/SoundGroups.json").value());
        for (const auto& [bus, groups] : buses.get<nlohmann::json::object_t>()) {
            for (const auto& [name, entry] : groups.get<nlohmann::json::object_t>()) {
                const Group group{.name = name,
                                  .bus = bus,
                                  .clips = entry.value("clips", std::vector{name}),
                                  .volume = entry.value("volume", 1.0),
                                  .repeats = entry.value("repeats", 0)};
                const auto exists = [](const auto& clip) { return Assets::Has(FileOf(clip)); };
                if (group.clips.empty() || !std::ranges::all_of(group.clips, exists)) {
                    throw std::runtime_error(fmt::format("\"{}\" lacks a clip", name));
                }
                groups_.emplace(name, group);
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the configuration asset \"SoundGroups\" is broken: {}", error.what()));
    }
}

SdlMixer::~SdlMixer() {
    if (device_ == Device::Open) {
        for (const auto& [name, clip] : clips_) {
            Mix_FreeChunk(clip);
        }
        Mix_CloseAudio();
    }
    if (device_ != Device::Untried) {
        SDL_Quit();
    }
}

void SdlMixer::Play(std::string_view group) {
    const auto found = groups_.find(group);
    if (found == groups_.end() || !OpenDevice()) {
        return;
    }
    Group& sound = found->second;
    Mix_Chunk* clip = Clip(sound.clips[sound.timesPlayed++ % sound.clips.size()]);
    const int channel = Mix_GroupAvailable(-1);
    if (clip != nullptr && channel >= 0) {
        lastOnChannel_.at(channel) = &sound;
        Mix_Volume(channel, VolumeOf(sound));
        Mix_PlayChannel(channel, clip, sound.repeats);
        if (paused_) {
            Mix_Pause(channel);
        }
    }
}

void SdlMixer::Stop(std::string_view group) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsPlaying(channel, group)) {
            Mix_HaltChannel(channel);
        }
    }
    // A loop is music, long and heard in one place (the menus' is 1.8 MB of samples), so it is
    // read again on the next visit rather than held through a match.
    if (const auto found = groups_.find(group);
        found != groups_.end() && found->second.repeats < 0) {
        std::ranges::for_each(found->second.clips, [this](const auto& clip) { Forget(clip); });
    }
}

void SdlMixer::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        mutedBuses_.emplace(bus);
    } else {
        mutedBuses_.erase(std::string(bus));
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (const Group* group = lastOnChannel_.at(channel)) {
            Mix_Volume(channel, VolumeOf(*group));
        }
    }
}

void SdlMixer::SetPaused(bool paused) {
    paused_ = paused;
    if (device_ == Device::Open) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

SdlMixer::Voices SdlMixer::VoicesOf(std::string_view group) const {
    Voices voices;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsPlaying(channel, group)) {
            ++voices.playing;
            voices.audible += Mix_Volume(channel, -1) > 0 && Mix_Paused(channel) == 0 ? 1 : 0;
        }
    }
    return voices;
}

bool SdlMixer::OpenDevice() {
    if (device_ == Device::Untried) {
        QuietAlsa();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(kChannels);
            // A pause marks a channel with SDL's tick count, which reads 0 in the first
            // millisecond after SDL_Init, and so would be lost.
            SDL_Delay(1);
            device_ = Device::Open;
        } else {
            Log::Info("Playing without sound: {}", SDL_GetError());
            device_ = Device::Missing;
        }
    }
    return device_ == Device::Open;
}

Mix_Chunk* SdlMixer::Clip(const std::string& name) {
    const auto [entry, isNew] = clips_.try_emplace(name);
    if (isNew) {
        const std::string bytes = assets_.Read(FileOf(name)).value_or("");
        entry->second =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (entry->second == nullptr) {
            Log::Error("The sound \"{}\" is unreadable: {}", name, SDL_GetError());
        }
    }
    return entry->second;
}

void SdlMixer::Forget(const std::string& name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        return;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == found->second) {
            return;  // another group plays it still
        }
    }
    Mix_FreeChunk(found->second);
    clips_.erase(found);
}

int SdlMixer::VolumeOf(const Group& group) const {
    const double volume = mutedBuses_.contains(group.bus) ? 0 : std::clamp(group.volume, 0.0, 1.0);
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

bool SdlMixer::IsPlaying(int channel, std::string_view group) const {
    const Group* last = lastOnChannel_.at(channel);
    return last != nullptr && last->name == group && Mix_Playing(channel) != 0;
}

}  // namespace zidu

/*
 * Plays groups of WAV clips by mixing up to 32 voices in SDL's audio callback. The constructor
 * reads and checks the groups; the device is opened, and a clip decoded, when a sound first needs
 * it. Playing gives a free channel a pointer to a cached clip; from then on the callback advances
 * the channel and clears the pointer when the clip ends. The channels are shared with SDL's audio
 * thread, so the other methods touch them under Locked, while the groups, the muted buses and the
 * record of each channel's last group are not used by the callback.
 */
#include "platform/audio/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// The format of assets/sounds, so that loading a clip converts nothing.
constexpr int kSampleRate = 24000;
// At 24000 samples a second, one buffer lasts about 21 ms.
constexpr int kBufferSamples = 512;

std::string FileOf(const std::string& clip) { return fmt::format("sounds/{}.wav", clip); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a screenful; SDL's own error says all there is to know.
void QuietAlsa() {
    // Looked up at run time, so that this code needs no link to ALSA; where the symbol is not
    // found, nothing is set.
    if (void* setHandler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

// Holds the device's thread out of the channels while it lives.
class SdlMixer::Locked {
public:
    explicit Locked(const SdlMixer& mixer) : id_(mixer.deviceId_) { SDL_LockAudioDevice(id_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() { SDL_UnlockAudioDevice(id_); }

private:
    SDL_AudioDeviceID id_;
};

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
                // An empty list must be refused here, because Play takes a remainder by the number
                // of clips.
                if (group.clips.empty() || !std::ranges::all_of(group.clips, exists)) {
                    throw std::runtime_error(fmt::format("\"{}\" lacks a clip", name));
                }
                // A name listed under two buses keeps its first entry. The map is not changed
                // after construction, so lastOnChannel_ can hold pointers to its groups.
                groups_.emplace(name, group);
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the configuration asset \"SoundGroups\" is broken: {}", error.what()));
    }
}

SdlMixer::~SdlMixer() {
    // Closing the device first ends the callback before the channels and clips that it reads are
    // destroyed. A device that failed to open still needs SDL_Quit, as SDL_Init was called for it.
    if (device_ == Device::Open) {
        SDL_CloseAudioDevice(deviceId_);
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
    // Variations go round: with three clips, plays 0, 1, 2 and 3 take clips 0, 1, 2 and 0. The
    // count advances even if no channel is free. The clip is fetched before the lock is taken, so
    // that reading and decoding do not hold up the audio thread.
    const Clip* clip = ClipOf(sound.clips[sound.timesPlayed++ % sound.clips.size()]);
    const Locked locked(*this);
    // A channel without a clip is free. When all 32 are busy the new sound is dropped, and no
    // playing voice is cut off.
    const auto free = std::ranges::find(channels_, nullptr, &Channel::clip);
    if (clip != nullptr && free != channels_.end()) {
        lastOnChannel_.at(free - channels_.begin()) = &sound;
        *free = {.clip = clip, .loopsLeft = sound.repeats, .volume = VolumeOf(sound)};
    }
}

void SdlMixer::Stop(std::string_view group) {
    if (device_ == Device::Open) {
        const Locked locked(*this);
        for (int channel = 0; channel < kChannels; ++channel) {
            if (IsPlaying(channel, group)) {
                channels_.at(channel).clip = nullptr;
            }
        }
    }
    // A loop is music, long and heard in one place (the menus' is 1.8 MB of samples), so it is
    // read again on the next visit rather than held through a match.
    if (const auto found = groups_.find(group);
        found != groups_.end() && found->second.repeats < 0) {
        // Must follow the clearing of the channels: before it, Forget would find these clips still
        // playing and keep them.
        std::ranges::for_each(found->second.clips, [this](const auto& clip) { Forget(clip); });
    }
}

void SdlMixer::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        mutedBuses_.emplace(bus);
    } else {
        mutedBuses_.erase(std::string(bus));
    }
    // The set above is updated even without a device, since Play takes the volume from it once one
    // is open.
    if (device_ != Device::Open) {
        return;
    }
    const Locked locked(*this);
    for (int channel = 0; channel < kChannels; ++channel) {
        // Only the volume changes, so a muted voice goes on advancing in Mix and is heard again
        // further on, not from where it was muted.
        if (const Group* group = lastOnChannel_.at(channel)) {
            channels_.at(channel).volume = VolumeOf(*group);
        }
    }
}

void SdlMixer::SetPaused(bool paused) {
    // Remembered also while there is no device, for OpenDevice to apply.
    paused_ = paused;
    if (device_ == Device::Open) {
        SDL_PauseAudioDevice(deviceId_, paused ? 1 : 0);
    }
}

SdlMixer::Voices SdlMixer::VoicesOf(std::string_view group) const {
    Voices voices;
    if (device_ != Device::Open) {
        return voices;
    }
    const Locked locked(*this);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsPlaying(channel, group)) {
            ++voices.playing;
            voices.audible += channels_.at(channel).volume > 0 && !paused_ ? 1 : 0;
        }
    }
    return voices;
}

bool SdlMixer::OpenDevice() {
    // Tried once: after a failure the state stays Missing, and later sounds return at once.
    if (device_ == Device::Untried) {
        QuietAlsa();
        // Must come before SDL_Init, or SDL would put in its own handlers for SIGINT and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const SDL_AudioSpec wanted{.freq = kSampleRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = 1,
                                   .samples = kBufferSamples,
                                   .callback = &SdlMixer::Mix,
                                   .userdata = this};
        // SDL converts to whatever the device plays.
        deviceId_ = SDL_Init(SDL_INIT_AUDIO) == 0
                        ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)
                        : 0;
        if (deviceId_ != 0) {
            // SDL opens a device paused, so this call is also what starts the callback in the
            // ordinary case.
            SDL_PauseAudioDevice(deviceId_, paused_ ? 1 : 0);
            device_ = Device::Open;
        } else {
            Log::Info("Playing without sound: {}", SDL_GetError());
            device_ = Device::Missing;
        }
    }
    return device_ == Device::Open;
}

void SdlMixer::Mix(void* mixer, std::uint8_t* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));  // silence, in signed samples
    // SDL holds the device's lock during the callback, so Locked is not needed here.
    for (Channel& channel : static_cast<SdlMixer*>(mixer)->channels_) {
        for (int mixed = 0; channel.clip != nullptr && mixed < bytes;) {
            const Clip& samples = *channel.clip;
            const size_t length =
                std::min(static_cast<size_t>(bytes - mixed), samples.size() - channel.playedBytes);
            SDL_MixAudioFormat(stream + mixed, samples.data() + channel.playedBytes, AUDIO_S16SYS,
                               static_cast<Uint32>(length), channel.volume);
            mixed += static_cast<int>(length);
            channel.playedBytes += length;
            if (channel.playedBytes == samples.size()) {
                // Starting over within the same buffer leaves no gap in a loop. If 300 of 1024
                // bytes are left in a long clip with loopsLeft 1, they are mixed, loopsLeft drops
                // to 0 and the clip's first 724 bytes fill the rest. A count of 2 thus gives three
                // passes, and a negative one is never lowered.
                channel.playedBytes = 0;
                if (channel.loopsLeft == 0) {
                    channel.clip = nullptr;
                } else if (channel.loopsLeft > 0) {
                    --channel.loopsLeft;
                }
            }
        }
    }
}

const SdlMixer::Clip* SdlMixer::ClipOf(const std::string& name) {
    // One that is unreadable is kept empty, and told of once.
    if (const auto known = clips_.find(name); known != clips_.end()) {
        // The pointer stays good while other clips are added, since a map's nodes do not move;
        // only Forget removes one.
        return known->second.empty() ? nullptr : &known->second;
    }
    const std::string bytes = assets_.Read(FileOf(name)).value_or("");
    // The samples are copied, and the program's own pages that they were read from, which would
    // stay mapped, go back.
    Assets::ReturnPagesOf(FileOf(name));
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_AudioCVT conversion;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec,
                       &samples, &length) == nullptr ||
        SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1,
                          kSampleRate) < 0) {
        SDL_FreeWAV(samples);
        Log::Error("The sound \"{}\" is unreadable: {}", name, SDL_GetError());
        clips_.emplace(name, Clip());
        return nullptr;
    }
    // SDL converts in place and may need more room on the way than the result takes, hence
    // len_mult. For 1000 bytes of 8-bit mono at 24000 Hz, len_cvt then cuts the clip to 2000.
    Clip clip(static_cast<size_t>(length) * static_cast<size_t>(conversion.len_mult));
    std::memcpy(clip.data(), samples, length);
    SDL_FreeWAV(samples);
    conversion.buf = clip.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed != 0) {
        SDL_ConvertAudio(&conversion);
        clip.resize(static_cast<size_t>(conversion.len_cvt));
    } else {
        clip.resize(length);
    }
    // A whole number of samples, as the mixing reads them.
    clip.resize(clip.size() / 2 * 2);
    // An empty one is never played: a loop of it would never end.
    const Clip& kept = clips_.emplace(name, std::move(clip)).first->second;
    return kept.empty() ? nullptr : &kept;
}

void SdlMixer::Forget(const std::string& name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        return;
    }
    {
        // Clips are loaded only after Play has opened the device, so one found above means that
        // there is a device to lock.
        const Locked locked(*this);
        if (std::ranges::find(channels_, &found->second, &Channel::clip) != channels_.end()) {
            return;  // another group plays it still
        }
    }
    // The audio thread never gives a channel a clip, it only clears one, so the erasure can follow
    // outside the lock.
    clips_.erase(found);
}

int SdlMixer::VolumeOf(const Group& group) const {
    const double volume = mutedBuses_.contains(group.bus) ? 0 : std::clamp(group.volume, 0.0, 1.0);
    // Truncates: 0.5 gives 64 and 0.3 gives 38.
    return static_cast<int>(volume * SDL_MIX_MAXVOLUME);
}

// Under the device's lock.
bool SdlMixer::IsPlaying(int channel, std::string_view group) const {
    // The record outlasts the voice, so the channel's clip must be checked as well.
    const Group* last = lastOnChannel_.at(channel);
    return last != nullptr && last->name == group && channels_.at(channel).clip != nullptr;
}

}  // namespace zidu

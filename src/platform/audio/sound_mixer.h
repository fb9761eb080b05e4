#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/alsa_device.h"
#include "platform/audio/mixer.h"
#include "platform/engine/assets.h"

namespace zidu {

// Plays the groups of config/SoundGroups.json on a sound device, which it opens for the first
// sound. With no device it stays silent, and its callers notice nothing.
// The game ships WAV alone, so its voices are mixed here: a mixing library would bring every codec
// and synthesizer that it was built with.
class SoundMixer final : public Mixer {
public:
    // Throws, with a message for the player, when the configuration is broken.
    explicit SoundMixer(Assets assets, SoundDevice::Opener openDevice = OpenAlsaDevice);
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;
    ~SoundMixer() override;

    void Play(std::string_view group) override;
    void Stop(std::string_view group) override;
    void SetBusMuted(std::string_view bus, bool muted) override;

    // Holds every voice where it is, while the game is out of sight.
    void SetPaused(bool paused);

    struct Voices {
        int playing = 0;
        int audible = 0;
        bool operator==(const Voices&) const = default;
    };
    Voices VoicesOf(std::string_view group) const;

    // What the device plays next: the playing voices mixed into `samples`, each moved on by as
    // many. On the device's thread.
    void Mix(std::span<std::int16_t> samples);

private:
    static constexpr int kChannels = 32;

    struct Group {
        std::string name;
        std::string bus;
        std::vector<std::string> clips;  // variations, played in turn
        double volume = 1;
        int repeats = 0;  // -1 is for ever
        size_t timesPlayed = 0;
    };
    using Clip = std::vector<std::int16_t>;
    // What the device's thread reads, under channelsLock_.
    struct Channel {
        const Clip* clip = nullptr;  // none while silent
        size_t played = 0;           // samples
        int loopsLeft = 0;           // -1 is for ever
        int volume = 0;              // of kFullVolume
    };

    bool OpenDevice();
    const Clip* ClipOf(const std::string& name);
    // Lets a clip's samples go, unless a voice still plays it.
    void Forget(const std::string& name);
    int VolumeOf(const Group& group) const;
    // Under channelsLock_.
    bool IsPlaying(int channel, std::string_view group) const;

    Assets assets_;
    SoundDevice::Opener openDevice_;
    bool triedDevice_ = false;
    bool paused_ = false;
    std::map<std::string, Group, std::less<>> groups_;
    std::map<std::string, Clip> clips_;
    mutable std::mutex channelsLock_;
    std::array<Channel, kChannels> channels_{};
    std::set<std::string> mutedBuses_;
    std::array<const Group*, kChannels> lastOnChannel_{};
    // Last, so that its thread has ended before what the thread reads goes.
    std::unique_ptr<SoundDevice> device_;
};

}  // namespace zidu

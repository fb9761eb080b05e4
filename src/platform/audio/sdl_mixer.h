#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/engine/assets.h"

namespace zidu {

// Plays the groups of config/SoundGroups.json on the sound device, which it opens for the first
// sound. With no device it stays silent, and its callers notice nothing. One exists at a time.
// The game ships WAV alone, which SDL reads, so its voices are mixed here on SDL's own device: a
// mixing library would bring every codec and synthesizer that it was built with.
class SdlMixer final : public Mixer {
public:
    // Throws, with a message for the player, when the configuration is broken.
    explicit SdlMixer(Assets assets);
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    ~SdlMixer() override;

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
    enum class Device { Untried, Open, Missing };
    // Samples in the device's format.
    using Clip = std::vector<std::uint8_t>;
    // What the device's thread reads, under the device's lock.
    struct Channel {
        const Clip* clip = nullptr;  // none while silent
        size_t playedBytes = 0;
        int loopsLeft = 0;  // -1 is for ever
        int volume = 0;     // of SDL's 0 to 128
    };
    class Locked;

    bool OpenDevice();
    // On the device's thread: mixes the playing channels into `bytes` of its buffer.
    static void Mix(void* mixer, std::uint8_t* stream, int bytes);
    const Clip* ClipOf(const std::string& name);
    // Lets a clip's samples go, unless a voice still plays it.
    void Forget(const std::string& name);
    int VolumeOf(const Group& group) const;
    bool IsPlaying(int channel, std::string_view group) const;

    Assets assets_;
    Device device_ = Device::Untried;
    bool paused_ = false;
    std::map<std::string, Group, std::less<>> groups_;
    std::uint32_t deviceId_ = 0;  // SDL's, once open
    std::map<std::string, Clip> clips_;
    std::array<Channel, kChannels> channels_{};
    std::set<std::string> mutedBuses_;
    std::array<const Group*, kChannels> lastOnChannel_{};
};

}  // namespace zidu

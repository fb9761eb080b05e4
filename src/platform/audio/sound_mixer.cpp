/*
 * Turns group names into voices: Play picks a clip, decodes it on first use and puts it on a free
 * channel, and Mix renders the channels into the device's buffer on the device's thread. Both
 * sides touch channels_, so it is reached under channelsLock_, while groups, muted buses and the
 * clip cache stay with the callers. Channels point into clips_ and lastOnChannel_ into groups_,
 * both maps, whose entries stay put as others come and go.
 */
#include "platform/audio/sound_mixer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/mixing.h"
#include "platform/audio/wav.h"
#include "platform/engine/log.h"

namespace zidu {
namespace {

std::string FileOf(const std::string& clip) { return fmt::format("sounds/{}.wav", clip); }

}  // namespace

SoundMixer::SoundMixer(Assets assets, SoundDevice::Opener openDevice)
    : assets_(std::move(assets)), openDevice_(std::move(openDevice)) {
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
                // all_of holds for an empty list, so that case is tested by itself: Play takes a
                // remainder by clips.size(), which must not be 0.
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

SoundMixer::~SoundMixer() = default;

// Drops the sound silently when the group is unknown, there is no device, the clip is unreadable
// or every channel is busy. No playing voice is cut off for a new one.
void SoundMixer::Play(std::string_view group) {
    const auto found = groups_.find(group);
    if (found == groups_.end() || !OpenDevice()) {
        return;
    }
    Group& sound = found->second;
    // With two clips, counts of 0, 1 and 2 give the first, the second and the first again. The
    // clip is read before the lock is taken, so that a slow read does not hold up Mix.
    const Clip* clip = ClipOf(sound.clips[sound.timesPlayed++ % sound.clips.size()]);
    const std::scoped_lock locked(channelsLock_);
    const auto free = std::ranges::find(channels_, nullptr, &Channel::clip);
    if (clip != nullptr && free != channels_.end()) {
        // Stop leaves played where it was, so the channel is replaced whole, which puts played
        // back to 0.
        lastOnChannel_.at(free - channels_.begin()) = &sound;
        *free = {.clip = clip, .loopsLeft = sound.repeats, .volume = VolumeOf(sound)};
    }
}

void SoundMixer::Stop(std::string_view group) {
    {
        // The lock ends with this block, because Forget takes it again and one thread cannot lock
        // a std::mutex twice.
        const std::scoped_lock locked(channelsLock_);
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
        std::ranges::for_each(found->second.clips, [this](const auto& clip) { Forget(clip); });
    }
}

// Reaches voices that already play, too. A muted voice still moves on in Mix, so music that is
// unmuted is heard further along, not from where it fell silent.
void SoundMixer::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        mutedBuses_.emplace(bus);
    } else {
        mutedBuses_.erase(std::string(bus));
    }
    const std::scoped_lock locked(channelsLock_);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (const Group* group = lastOnChannel_.at(channel)) {
            channels_.at(channel).volume = VolumeOf(*group);
        }
    }
}

void SoundMixer::SetPaused(bool paused) {
    paused_ = paused;
    if (device_) {
        device_->SetPaused(paused);
    }
}

SoundMixer::Voices SoundMixer::VoicesOf(std::string_view group) const {
    Voices voices;
    const std::scoped_lock locked(channelsLock_);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsPlaying(channel, group)) {
            ++voices.playing;
            voices.audible += channels_.at(channel).volume > 0 && !paused_ ? 1 : 0;
        }
    }
    return voices;
}

void SoundMixer::Mix(std::span<std::int16_t> samples) {
    std::ranges::fill(samples, 0);
    const std::scoped_lock locked(channelsLock_);
    for (Channel& channel : channels_) {
        // Take a clip of 100 samples with loopsLeft 1 and a span of 256: 100 are mixed, loopsLeft
        // falls to 0, 100 more are mixed, then the clip is cleared and the last 56 get nothing
        // from it. So repeats of 1 plays twice, and a negative count never runs out.
        for (size_t mixed = 0; channel.clip != nullptr && mixed < samples.size();) {
            const auto rest = std::span(*channel.clip).subspan(channel.played);
            const size_t length = std::min(samples.size() - mixed, rest.size());
            MixInto(samples.subspan(mixed, length), rest.first(length), channel.volume);
            mixed += length;
            channel.played += length;
            if (channel.played == channel.clip->size()) {
                channel.played = 0;
                if (channel.loopsLeft == 0) {
                    channel.clip = nullptr;
                } else if (channel.loopsLeft > 0) {
                    --channel.loopsLeft;
                }
            }
        }
    }
}

bool SoundMixer::OpenDevice() {
    if (!triedDevice_) {
        // Set before the attempt, so that a failure is logged once and not tried again with every
        // sound.
        triedDevice_ = true;
        try {
            // The device may call Mix before this assignment is done, so Mix must not rely on
            // device_.
            device_ = openDevice_([this](std::span<std::int16_t> samples) { Mix(samples); });
            device_->SetPaused(paused_);
        } catch (const std::exception& error) {
            Log::Info("Playing without sound: {}", error.what());
        }
    }
    return device_ != nullptr;
}

const SoundMixer::Clip* SoundMixer::ClipOf(const std::string& name) {
    // One that is unreadable is kept empty, and told of once.
    if (const auto known = clips_.find(name); known != clips_.end()) {
        return known->second.empty() ? nullptr : &known->second;
    }
    Clip clip;
    try {
        const QByteArray file = assets_.ReadShared(FileOf(name));
        clip = ReadWav(std::string_view(file.constData(), static_cast<size_t>(file.size())),
                       SoundDevice::kSampleRate);
    } catch (const std::exception& error) {
        Log::Error("The sound \"{}\" is unreadable: {}", name, error.what());
    }
    // The samples are copied, and the program's own pages that they were read from, which would
    // stay mapped, go back.
    Assets::ReturnPagesOf(FileOf(name));
    // An empty one is never played: a loop of it would never end.
    const Clip& kept = clips_.emplace(name, std::move(clip)).first->second;
    return kept.empty() ? nullptr : &kept;
}

void SoundMixer::Forget(const std::string& name) {
    const auto found = clips_.find(name);
    if (found == clips_.end()) {
        return;
    }
    {
        const std::scoped_lock locked(channelsLock_);
        if (std::ranges::find(channels_, &found->second, &Channel::clip) != channels_.end()) {
            return;  // another group plays it still
        }
    }
    // Mix clears channels but never gives one a clip, so a clip found unused above is still unused
    // here, after the lock is released.
    clips_.erase(found);
}

int SoundMixer::VolumeOf(const Group& group) const {
    const double volume = mutedBuses_.contains(group.bus) ? 0 : std::clamp(group.volume, 0.0, 1.0);
    return static_cast<int>(volume * kFullVolume);
}

// lastOnChannel_ still names the group after its voice has ended, so the clip must be checked as
// well.
bool SoundMixer::IsPlaying(int channel, std::string_view group) const {
    const Group* last = lastOnChannel_.at(channel);
    return last != nullptr && last->name == group && channels_.at(channel).clip != nullptr;
}

}  // namespace zidu

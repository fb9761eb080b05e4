#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace zidu {

// Plays samples of 16 bits, one channel, at kSampleRate, which it asks for on a thread of its own
// from when it opens until it is destroyed. Its destructor waits for that thread.
class SoundDevice {
public:
    // The rate of assets/sounds, so that reading a clip converts nothing.
    static constexpr int kSampleRate = 24000;

    // Fills the span with what plays next. On the device's thread.
    using Source = std::function<void(std::span<std::int16_t>)>;
    // Opens a device that plays from the source, or throws with the reason why there is none.
    using Opener = std::function<std::unique_ptr<SoundDevice>(Source)>;

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    virtual ~SoundDevice() = default;

    // While paused the device asks for nothing, and plays on from there when resumed.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace zidu

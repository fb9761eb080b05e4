#pragma once

#include <chrono>
#include <cstdint>

namespace zidu {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The device's date, time and time zone.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual UtcTime Now() const = 0;
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
};

class SystemWallClock final : public WallClock {
public:
    UtcTime Now() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
};

class VirtualWallClock final : public WallClock {
public:
    UtcTime Now() const override { return now; }
    std::chrono::seconds UtcOffset(UtcTime) const override { return utcOffset; }
    void Advance(Seconds span) { now += std::chrono::round<UtcTime::duration>(span); }

    UtcTime now = std::chrono::sys_days{std::chrono::year{2025} / 3 / 20} + 12h;
    std::chrono::seconds utcOffset{};
};

// Frame time, which stands still while the application is paused, and wall time, which does not.
class Clock {
public:
    // A frame counts as long as it took, up to this: a slow device keeps time with the others.
    // Only a longer stall counts as this long, so that no timer leaps to its end.
    static constexpr Seconds kLongestFrame = 0.5s;
    // The first frame after a pause or a resume counts no longer than this: the time before it
    // was not played.
    static constexpr Seconds kFirstFrameAfterPause = 0.1s;

    explicit Clock(const WallClock& wall) : wall_(wall) {}

    void BeginFrame(Seconds delta);
    // The next frame is the first after a pause or a resume.
    void Interrupt() { interrupted_ = true; }

    Seconds Delta() const { return delta_; }
    Seconds Now() const { return now_; }
    std::uint64_t Frame() const { return frame_; }

    UtcTime UtcNow() const { return wall_.Now(); }
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime time) const;
    UtcTime ToUtc(LocalTime time) const;

private:
    const WallClock& wall_;
    Seconds delta_{};
    Seconds now_{};
    std::uint64_t frame_ = 0;
    bool interrupted_ = false;
};

}  // namespace zidu

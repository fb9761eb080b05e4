#pragma once

#include <string_view>

namespace zidu {

// Plays named sound groups on named buses. An unknown name does nothing. A sound on a muted bus
// keeps running, and is heard once the bus is unmuted.
class Mixer {
public:
    virtual ~Mixer() = default;

    // Adds a voice to those of the group that are playing.
    virtual void Play(std::string_view group) = 0;
    virtual void Stop(std::string_view group) = 0;
    virtual void SetBusMuted(std::string_view bus, bool muted) = 0;
};

class SilentMixer final : public Mixer {
public:
    void Play(std::string_view) override {}
    void Stop(std::string_view) override {}
    void SetBusMuted(std::string_view, bool) override {}
};

}  // namespace zidu

#pragma once

#include <map>
#include <string>

#include "platform/audio/mixer.h"

namespace zidu {

struct RecordingMixer final : Mixer {
    void Play(std::string_view group) override {
        ++timesPlayed[group];
        ++voices[group];
    }
    void Stop(std::string_view group) override { voices[group] = 0; }
    void SetBusMuted(std::string_view bus, bool isMuted) override { muted[bus] = isMuted; }

    // A map that can be indexed by a string_view.
    template <class Value>
    struct ByName : std::map<std::string, Value> {
        Value& operator[](std::string_view name) {
            return this->try_emplace(std::string(name)).first->second;
        }
    };

    ByName<int> timesPlayed;
    ByName<int> voices;  // begun since the group was last stopped
    ByName<bool> muted;
};

}  // namespace zidu

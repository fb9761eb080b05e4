#pragma once

#include "platform/engine/singleton.h"

namespace zidu {

// A desktop has no vibration motor, so this only counts the pulses that a phone would give.
class HapticsPlayer : public Singleton<HapticsPlayer> {
public:
    void PlayLightImpact() { pulses_ += enabled ? 1 : 0; }
    int pulses() const { return pulses_; }

    bool enabled = true;

private:
    int pulses_ = 0;
};

}  // namespace zidu

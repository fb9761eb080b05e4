#pragma once

#include <algorithm>
#include <array>

#include "platform/engine/clock.h"

namespace zidu {

// Works out the server's clock from pings. An answer may have been made at any moment of its round
// trip, so the quickest of the recent ones is the one to trust.
class SharedClock {
public:
    void AddSample(Seconds sent, Seconds serverTime, Seconds arrived) {
        samples_[count_++ % samples_.size()] = {arrived - sent, serverTime - (sent + arrived) / 2};
    }

    Seconds At(Seconds localTime) const {
        return localTime + std::ranges::min_element(samples_, {}, &Sample::roundTrip)->offset;
    }

private:
    struct Sample {
        Seconds roundTrip = Seconds::max();
        Seconds offset{};
    };

    std::array<Sample, 8> samples_;
    size_t count_ = 0;
};

}  // namespace zidu

/*
 * Mixes one run of 16-bit samples into another, computing in int and clamping afterwards.
 */
#include "platform/audio/mixing.h"

#include <algorithm>
#include <limits>

namespace zidu {

void MixInto(std::span<std::int16_t> mixed, std::span<const std::int16_t> samples, int volume) {
    if (volume <= 0) {
        return;
    }
    constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr int kHighest = std::numeric_limits<std::int16_t>::max();
    const size_t count = std::min(mixed.size(), samples.size());
    for (size_t at = 0; at < count; ++at) {
        // At volume 64 a sample of -3 adds -1; at full volume 30000 plus 10000 is held at 32767.
        const int sum = mixed[at] + samples[at] * volume / kFullVolume;
        mixed[at] = static_cast<std::int16_t>(std::clamp(sum, kLowest, kHighest));
    }
}

}  // namespace zidu

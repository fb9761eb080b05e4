#pragma once

#include <cstdint>
#include <span>

namespace zidu {

// The loudest volume, at which a sample is mixed as it is.
constexpr int kFullVolume = 128;

// Adds `samples` at `volume` (0 to kFullVolume, linear) to as many of `mixed`: each scaled sample
// is rounded toward zero and each sum saturates, so that many loud voices clip rather than wrap.
void MixInto(std::span<std::int16_t> mixed, std::span<const std::int16_t> samples, int volume);

}  // namespace zidu

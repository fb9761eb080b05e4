#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zidu {

// The samples of a WAV file of 16-bit PCM at `sampleRate`, its channels averaged into one. Throws,
// saying what is wrong, for any other file: the game ships that format alone, and converts nothing.
std::vector<std::int16_t> ReadWav(std::string_view file, int sampleRate);

}  // namespace zidu

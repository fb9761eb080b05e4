#include "platform/audio/wav.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace zidu {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xfffe;  // its subformat's first two bytes say which

// Little-endian, whatever the machine.
std::uint32_t Number(std::string_view bytes, size_t at, size_t size) {
    std::uint32_t value = 0;
    for (size_t byte = size; byte-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + byte));
    }
    return value;
}

// The body of the first chunk with that tag after the header, cut short where the file ends.
std::optional<std::string_view> ChunkOf(std::string_view file, std::string_view tag) {
    for (size_t at = 12; at + 8 <= file.size();) {
        const size_t size = Number(file, at + 4, 4);
        if (file.substr(at, 4) == tag) {
            return file.substr(at + 8, size);
        }
        at += 8 + size + size % 2;  // a chunk of an odd size is padded
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::int16_t> ReadWav(std::string_view file, int sampleRate) {
    if (file.size() < 12 || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        throw std::runtime_error("it is not a WAV file");
    }
    const auto format = ChunkOf(file, "fmt ");
    const auto data = ChunkOf(file, "data");
    if (!format || format->size() < 16 || !data) {
        throw std::runtime_error("it lacks its format or its samples");
    }
    std::uint32_t encoding = Number(*format, 0, 2);
    if (encoding == kExtensible && format->size() >= 26) {
        encoding = Number(*format, 24, 2);
    }
    const std::uint32_t channels = Number(*format, 2, 2);
    const std::uint32_t rate = Number(*format, 4, 4);
    const std::uint32_t bits = Number(*format, 14, 2);
    if (encoding != kPcm || bits != 16 || channels == 0 ||
        rate != static_cast<std::uint32_t>(sampleRate)) {
        throw std::runtime_error(
            fmt::format("it is {}-bit of encoding {} at {} Hz, not 16-bit PCM at {} Hz", bits,
                        encoding, rate, sampleRate));
    }
    const size_t frameBytes = 2 * size_t{channels};
    const size_t frames = data->size() / frameBytes;
    if (std::endian::native == std::endian::little && channels == 1) {
        // As the game ships them: copied once, without clearing the samples first where they lie
        // aligned, as a WAV file's do.
        if (reinterpret_cast<std::uintptr_t>(data->data()) % alignof(std::int16_t) == 0) {
            const auto* first = reinterpret_cast<const std::int16_t*>(data->data());
            return {first, first + frames};
        }
        std::vector<std::int16_t> samples(frames);
        std::memcpy(samples.data(), data->data(), frames * 2);
        return samples;
    }
    std::vector<std::int16_t> samples(frames);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data->data());
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        int sum = 0;
        for (size_t at = frame * frameBytes; at < (frame + 1) * frameBytes; at += 2) {
            sum += static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
        }
        samples[frame] = static_cast<std::int16_t>(sum / static_cast<int>(channels));
    }
    return samples;
}

}  // namespace zidu

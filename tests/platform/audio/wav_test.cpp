/*
 * Builds WAV files in memory and checks what ReadWav makes of them: the samples returned for good
 * files and the reason in the exception for the others. LittleEndian lays out the numbers, Chunk
 * wraps a body in its tag and size, and Wav joins a format chunk, optional further chunks and the
 * data chunk under one RIFF header.
 */
#include "platform/audio/wav.h"

#include <gmock/gmock.h>

#include <string>

namespace zidu {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

// The lowest byte goes first: 24000 is 0x5dc0, so its four bytes come out as c0 5d 00 00.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int byte = 0; byte < bytes; ++byte) {
        out += static_cast<char>(value >> (8 * byte) & 0xff);
    }
    return out;
}

// The size is that of the body alone. A body of odd length is followed by a zero byte that the
// size does not count, so "odd" has size 3 but takes 4 bytes. Without the s suffix, "\0" would be
// an empty string.
std::string Chunk(std::string_view tag, const std::string& body) {
    return std::string(tag) + LittleEndian(body.size(), 4) + body + (body.size() % 2 ? "\0"s : "");
}

struct Format {
    std::uint32_t encoding = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 24000;
    std::uint32_t bits = 16;
};

std::string Wav(const Format& format, const std::string& samples, const std::string& before = "") {
    // The byte rate and the block size are left zero, so the good files below are read only while
    // the reader does not rely on them.
    const std::string fmt = LittleEndian(format.encoding, 2) + LittleEndian(format.channels, 2) +
                            LittleEndian(format.rate, 4) + LittleEndian(0, 4) + LittleEndian(0, 2) +
                            LittleEndian(format.bits, 2);
    const std::string body = "WAVE" + Chunk("fmt ", fmt) + before + Chunk("data", samples);
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

std::string Samples(std::initializer_list<std::int16_t> samples) {
    std::string out;
    for (const std::int16_t sample : samples) {
        out += LittleEndian(static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

// Chunks that it does not know are stepped over, padding and all; a last sample cut short is
// dropped; channels are averaged.
TEST(WavTest, ItReadsTheSamplesOfAnyNumberOfChannelsIntoOne) {
    EXPECT_EQ(ReadWav(Wav({}, Samples({1, -2, 32767}) + "\x01", Chunk("LIST", "odd")), 24000),
              (std::vector<std::int16_t>{1, -2, 32767}));
    // Five samples make two whole frames of two channels: (100 + 300) / 2 is 200, and the lone 7
    // is dropped. Two samples of -32768 add up to -65536, which does not fit in 16 bits, so the
    // sum needs a wider type.
    EXPECT_EQ(ReadWav(Wav({.channels = 2}, Samples({100, 300, -32768, -32768, 7})), 24000),
              (std::vector<std::int16_t>{200, -32768}));
    // A file whose samples do not lie on an even address, as one inside a larger buffer may not.
    const std::string shifted = " " + Wav({}, Samples({-1, 258}));
    EXPECT_EQ(ReadWav(std::string_view(shifted).substr(1), 24000),
              (std::vector<std::int16_t>{-1, 258}));
}

TEST(WavTest, AnyOtherFileIsRefusedWithItsReason) {
    // The 20 bytes kept in the third case are the 12 of the RIFF header and the tag and size of
    // the format chunk, without its body.
    const struct {
        std::string file;
        std::string_view reason;
    } cases[] = {
        {"", "not a WAV"},
        {"RIFF\0\0\0\0AVI "s, "not a WAV"},
        {Wav({}, "").substr(0, 20), "lacks its format"},
        {Wav({.encoding = 3, .bits = 32}, Samples({0, 0})), "32-bit of encoding 3"},
        {Wav({.bits = 8}, "ab"), "8-bit"},
        {Wav({.rate = 44100}, Samples({0})), "at 44100 Hz, not 16-bit PCM at 24000 Hz"},
        {Wav({.channels = 0}, Samples({0})), "not 16-bit PCM"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            ReadWav(file, 24000);
            ADD_FAILURE() << "read " << reason;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
}

}  // namespace
}  // namespace zidu

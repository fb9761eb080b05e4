/*
 * Feeds hand-built WebSocket frames to a FrameReader in reads of a chosen size and compares all
 * that it gives back with the messages, control frames and faults expected. Frame builds masked
 * frames as a client sends them, and ReadAll drives the reader and copies each result into a Read.
 * Malformed heads that Frame cannot produce are spelled out as raw bytes.
 */
#include "server/net/frame_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace zidu::server {
namespace {

using namespace std::string_literals;
using Kind = FrameReader::Kind;
using boost::beast::websocket::error;
using testing::ElementsAre;

// Above 125, so that a message of just this size needs the longer form of the length.
constexpr size_t kLimit = 300;

// A client's frame, masked with a key that changes every byte it covers.
std::string Frame(char first, std::string_view payload) {
    // The first byte holds the final bit and the opcode: 0x81 is a whole text message, 0x01 its
    // first fragment, 0x80 the last continuation. The four key bytes differ, so unmasking from the
    // wrong position gives wrong text.
    const std::string key = "\x12\x34\x56\x78";
    std::string frame{first};
    // Up to 125 the length shares its byte with the mask bit. Beyond, 0xfe (mask bit and 126)
    // announces two bytes, high one first: 200 becomes 00 c8. The 64-bit form is not built, so a
    // payload must stay below 65536 bytes.
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame +=
            {'\xfe', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
    }
    frame += key;
    for (size_t index = 0; index < payload.size(); ++index) {
        frame += static_cast<char>(payload[index] ^ key[index % 4]);
    }
    return frame;
}

struct Read {
    Kind kind;
    std::string payload;
    std::uint16_t closeCode = 0;
    error fault{};

    // Compares every field, so a message that comes with a stray close code or fault is a mismatch
    // too.
    bool operator==(const Read&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Read& read) {
        return out << static_cast<int>(read.kind) << " '" << read.payload << "' " << read.closeCode
                   << " " << static_cast<int>(read.fault);
    }
};

// Everything that the bytes hold, given to the reader `chunk` bytes a read, up to the first fault.
std::vector<Read> ReadAll(std::string_view bytes, size_t chunk) {
    FrameReader reader(kLimit);
    std::vector<Read> reads;
    while (true) {
        // The reader is asked until it needs more before it gets any bytes, as one read may have
        // brought several frames.
        const FrameReader::Frame frame = reader.Next();
        if (frame.kind == Kind::kNeedMore) {
            // Bytes that end inside a frame add no result; the list just ends.
            if (bytes.empty()) {
                return reads;
            }
            const std::span<char> space = reader.Space();
            // The space offered may be smaller than the chunk, so the rest waits for the next
            // round, and Filled is told only what was really copied.
            const size_t taken = std::min({chunk, space.size(), bytes.size()});
            std::copy_n(bytes.begin(), taken, space.begin());
            reader.Filled(taken);
            bytes.remove_prefix(taken);
            continue;
        }
        reads.push_back({frame.kind, std::string(frame.payload), frame.closeCode, frame.fault});
        if (frame.kind == Kind::kFault) {
            return reads;
        }
    }
}

// However the bytes are split between reads, they say the same.
TEST(FrameReaderTest, ReadsMessagesInFragmentsAmongControlFramesWhateverTheReads) {
    const std::string longText(200, 'y');
    // The text message is cut into three fragments, the middle one empty, with a ping among them.
    // The bytes ff 00 are not UTF-8 and pass only because 0x82 marks them as binary. The close
    // code is split from its reason because the b of "bye" would otherwise be read as part of the
    // hex escape.
    const std::string bytes = Frame('\x81', "[]") + Frame('\x01', "[{\"op\":") +
                              Frame('\x89', "ping") + Frame('\x00', "") +
                              Frame('\x80', "\"hello\"}]") + Frame('\x82', "\xff\x00"s) +
                              Frame('\x8a', "") + Frame('\x81', longText) +
                              Frame('\x88',
                                    "\x0f\xa0"
                                    "bye");
    // The ping comes out before the message that it interrupts, as that one is whole only at its
    // last fragment. The close gives its code, 0x0fa0 or 4000, and not its reason.
    const std::vector<Read> expected{{Kind::kMessage, "[]"},
                                     {Kind::kPing, "ping"},
                                     {Kind::kMessage, R"([{"op":"hello"}])"},
                                     {Kind::kMessage, "\xff\x00"s},
                                     {Kind::kPong, ""},
                                     {Kind::kMessage, longText},
                                     {Kind::kClose, "", 4000}};
    // One byte a read splits every head, length and key; the last size offers everything at once.
    for (const size_t chunk : {size_t{1}, size_t{3}, size_t{7}, bytes.size()}) {
        EXPECT_THAT(ReadAll(bytes, chunk), testing::ElementsAreArray(expected))
            << chunk << " bytes a read";
    }
    EXPECT_THAT(ReadAll(Frame('\x88', ""), 1), ElementsAre(Read{Kind::kClose, ""}));
}

TEST(FrameReaderTest, StopsAtTheFirstFaultOfAFrame) {
    const std::string full(kLimit, 'x');
    // The limit holds for a message and not for a frame: 300 bytes and then 1 more in a
    // continuation are too many. A length of 2 in the two-byte form is bad_size, since it fits the
    // short one. A close body of one byte cannot hold a code, and 0x03e8 is the valid code 1000,
    // so there only the reason is at fault.
    const struct {
        std::string bytes;
        error fault;
    } cases[] = {
        {"\x81\x02[]"s, error::bad_unmasked_frame},
        {"\x81\xff\0\0\0\1\0\0\0\0\0\0\0\0"s, error::message_too_big},  // 4 GB: its head alone
        {Frame('\x81', full + "x"), error::message_too_big},
        {Frame('\x01', full) + Frame('\x80', "x"), error::message_too_big},
        {Frame('\xc1', "[]"), error::bad_reserved_bits},
        {Frame('\x83', "[]"), error::bad_opcode},
        {Frame('\x09', ""), error::bad_control_fragment},
        {Frame('\x89', std::string(126, 'p')), error::bad_control_size},
        {"\x81\xfe\0\x02\0\0\0\0[]"s, error::bad_size},
        {Frame('\x80', "[]"), error::bad_continuation},
        {Frame('\x01', "[") + Frame('\x81', "]"), error::bad_data_frame},
        {Frame('\x81', "\xff"), error::bad_frame_payload},
        {Frame('\x01', "\xd8") + Frame('\x80', ""), error::bad_frame_payload},  // cut short
        {Frame('\x88', "\x03"), error::bad_close_size},
        {Frame('\x88', "\x03\xed"), error::bad_close_code},  // 1005, for none, is never sent
        {Frame('\x88', "\x03\xe8\xff"), error::bad_close_payload},
    };
    for (const auto& [bytes, fault] : cases) {
        const std::vector<Read> reads = ReadAll(bytes, bytes.size());
        ASSERT_FALSE(reads.empty());
        // A fault carries neither payload nor close code, and ReadAll stops at it, so it has to be
        // the last result.
        EXPECT_EQ(reads.back(), (Read{Kind::kFault, "", 0, fault}))
            << testing::PrintToString(bytes);
    }
    // A message of the limit is whole, however many fragments it took.
    EXPECT_THAT(ReadAll(Frame('\x01', full.substr(1)) + Frame('\x80', "x"), 5),
                ElementsAre(Read{Kind::kMessage, full}));
}

}  // namespace
}  // namespace zidu::server

#pragma once

#include <algorithm>
#include <boost/beast/websocket/detail/utf8_checker.hpp>
#include <boost/beast/websocket/error.hpp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zidu::server {

// A client's WebSocket frames, taken from the bytes as they arrive, as a server must take them:
// whole messages however they were fragmented, the control frames among them, and the first fault.
// It knows no socket. The faults are the WebSocket errors of Beast, whose text the log shows.
class FrameReader {
public:
    enum class Kind : std::uint8_t { kNeedMore, kMessage, kPing, kPong, kClose, kFault };
    struct Frame {
        Kind kind = Kind::kNeedMore;
        // A message's text, or a ping's or a pong's payload: valid until the next call.
        std::string_view payload;
        std::uint16_t closeCode = 0;  // of a close; 0 when it had none
        boost::beast::websocket::error fault{};
    };

    // `messageBytes` is the most that a message may hold, all its fragments together.
    explicit FrameReader(size_t messageBytes) : messageBytes_(messageBytes) {}

    // Where the next read goes: room for the frame under way, or for a few usual ones.
    std::span<char> Space();
    void Filled(size_t bytes) { end_ += bytes; }

    // The next frame of what has arrived. After a fault it stays at the fault, and drops what
    // arrives.
    Frame Next();

private:
    // A usual message and its head fit, and more than one when they come together.
    static constexpr size_t kReadBytes = 1024;
    // A fragmented message's text, beyond this, is not kept for the next.
    static constexpr size_t kKeptBytes = 4096;

    Frame Fault(boost::beast::websocket::error fault) {
        fault_ = fault;
        wanted_ = 0;
        return {.kind = Kind::kFault, .fault = fault};
    }

    const size_t messageBytes_;
    std::unique_ptr<char[]> buffer_;
    size_t size_ = 0;    // of `buffer_`
    size_t begin_ = 0;   // the first byte not taken
    size_t end_ = 0;     // after the last byte read
    size_t wanted_ = 0;  // from `begin_`, for the frame under way
    // A fragmented message so far.
    bool continuing_ = false;
    bool text_ = false;
    std::string fragments_;
    boost::beast::websocket::detail::utf8_checker utf8_;
    boost::beast::websocket::error fault_{};
};

// The parts of a frame, and its rules.
namespace frames {

enum Opcode : std::uint8_t {
    kContinuation = 0x0,
    kText = 0x1,
    kBinary = 0x2,
    kClose = 0x8,
    kPing = 0x9,
    kPong = 0xa,
};
inline constexpr std::uint8_t kFinal = 0x80;
inline constexpr std::uint8_t kReserved = 0x70;
inline constexpr std::uint8_t kMasked = 0x80;
inline constexpr size_t kMostControlBytes = 125;

inline std::uint64_t BigEndian(const char* bytes, int count) {
    std::uint64_t value = 0;
    for (int index = 0; index < count; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

// The codes that a close may carry: the protocol's own, and those above it that it leaves to
// libraries and applications.
inline bool IsCloseCode(std::uint16_t code) {
    if (code >= 3000) {
        return true;
    }
    return code >= 1000 && code <= 1013 && code != 1004 && code != 1005 && code != 1006;
}

// Eight bytes at a time: the four of the key follow one another over the payload.
inline void Unmask(char* payload, size_t size, const char* key) {
    std::uint64_t wide = 0;
    for (size_t index = 0; index < sizeof wide; ++index) {
        wide |= std::uint64_t{static_cast<unsigned char>(key[index % 4])} << (8 * index);
    }
    size_t index = 0;
    for (; index + sizeof wide <= size; index += sizeof wide) {
        std::uint64_t chunk;
        std::memcpy(&chunk, payload + index, sizeof chunk);
        chunk ^= wide;
        std::memcpy(payload + index, &chunk, sizeof chunk);
    }
    for (; index < size; ++index) {
        payload[index] = static_cast<char>(payload[index] ^ key[index % 4]);
    }
}

inline bool IsUtf8(boost::beast::websocket::detail::utf8_checker& checker, std::string_view text) {
    return checker.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace frames

inline std::span<char> FrameReader::Space() {
    if (begin_ == end_) {
        begin_ = end_ = 0;
        if (size_ > kReadBytes) {
            buffer_.reset();
            size_ = 0;
        }
    }
    const size_t wanted = std::max(kReadBytes, wanted_);
    if (size_ - begin_ < wanted) {
        const size_t unread = end_ - begin_;
        if (size_ < wanted) {
            auto grown = std::make_unique_for_overwrite<char[]>(wanted);
            if (unread > 0) {
                std::memcpy(grown.get(), buffer_.get() + begin_, unread);
            }
            buffer_ = std::move(grown);
            size_ = wanted;
        } else if (unread > 0) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, unread);
        }
        begin_ = 0;
        end_ = unread;
    }
    return {buffer_.get() + end_, size_ - end_};
}

inline FrameReader::Frame FrameReader::Next() {
    using namespace frames;
    using boost::beast::websocket::error;
    if (fault_ != error{}) {
        begin_ = end_;  // dropped
        return {.kind = Kind::kFault, .fault = fault_};
    }
    if (!continuing_ && !fragments_.empty()) {
        fragments_.clear();  // the last message, which was fragmented
        if (fragments_.capacity() > kKeptBytes) {
            std::string().swap(fragments_);
        }
    }
    for (;;) {
        const char* const at = buffer_.get() + begin_;
        const size_t available = end_ - begin_;
        wanted_ = 2;
        if (available < wanted_) {
            return {};
        }
        const auto first = static_cast<std::uint8_t>(at[0]);
        const auto second = static_cast<std::uint8_t>(at[1]);
        const std::uint8_t shortLength = second & 0x7f;
        const int lengthBytes = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
        const bool masked = (second & kMasked) != 0;
        const size_t head = 2 + lengthBytes + (masked ? 4 : 0);
        wanted_ = head;
        if (available < head) {
            return {};
        }

        // In the order of Beast's own checks, for the same fault on the same bytes.
        const std::uint8_t opcode = first & 0x0f;
        const bool final = (first & kFinal) != 0;
        const bool reserved = (first & kReserved) != 0;
        const bool control = (opcode & 0x8) != 0;
        if (opcode == kText || opcode == kBinary) {
            if (continuing_) {
                return Fault(error::bad_data_frame);
            }
        } else if (opcode == kContinuation) {
            if (!continuing_) {
                return Fault(error::bad_continuation);
            }
        } else if (opcode != kClose && opcode != kPing && opcode != kPong) {
            return Fault(error::bad_opcode);
        } else if (!final) {
            return Fault(error::bad_control_fragment);
        } else if (shortLength > kMostControlBytes) {
            return Fault(error::bad_control_size);
        }
        if (reserved) {
            return Fault(error::bad_reserved_bits);
        }
        if (!masked) {
            return Fault(error::bad_unmasked_frame);
        }
        const std::uint64_t length =
            lengthBytes == 0 ? shortLength : BigEndian(at + 2, lengthBytes);
        if ((lengthBytes == 2 && length < 126) || (lengthBytes == 8 && length < 65536)) {
            return Fault(error::bad_size);
        }
        const size_t sofar = continuing_ ? fragments_.size() : 0;
        if (!control && length > messageBytes_ - std::min(sofar, messageBytes_)) {
            return Fault(error::message_too_big);
        }
        wanted_ = head + length;
        if (available < wanted_) {
            return {};
        }

        char* const payload = buffer_.get() + begin_ + head;
        Unmask(payload, length, at + head - 4);
        const std::string_view text(payload, length);
        begin_ += wanted_;
        wanted_ = 0;
        switch (opcode) {
            case kPing: return {.kind = Kind::kPing, .payload = text};
            case kPong: return {.kind = Kind::kPong, .payload = text};
            case kClose: {
                if (text.empty()) {
                    return {.kind = Kind::kClose};
                }
                if (text.size() == 1) {
                    return Fault(error::bad_close_size);
                }
                const auto code = static_cast<std::uint16_t>(BigEndian(text.data(), 2));
                if (!IsCloseCode(code)) {
                    return Fault(error::bad_close_code);
                }
                boost::beast::websocket::detail::utf8_checker reason;
                if (!IsUtf8(reason, text.substr(2)) || !reason.finish()) {
                    return Fault(error::bad_close_payload);
                }
                return {.kind = Kind::kClose, .closeCode = code};
            }
            default: break;
        }

        if (opcode != kContinuation) {
            text_ = opcode == kText;
            utf8_.reset();
        }
        if (text_ && (!IsUtf8(utf8_, text) || (final && !utf8_.finish()))) {
            return Fault(error::bad_frame_payload);
        }
        if (final && !continuing_) {
            return {.kind = Kind::kMessage, .payload = text};  // the usual: one frame
        }
        fragments_.append(text);
        continuing_ = !final;
        if (final) {
            return {.kind = Kind::kMessage, .payload = fragments_};
        }
    }
}

}  // namespace zidu::server

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "server/net/frame_reader.h"

namespace zidu::server {
namespace {

constexpr size_t kMessageBytes = 1000;

struct Read {
    FrameReader::Kind kind;
    std::string payload;
    std::uint16_t closeCode;
    boost::beast::websocket::error fault;

    bool operator==(const Read&) const = default;
};

// What the bytes say when each read takes at most `chunk` of them; `chunk` 0 takes all there is
// room for. Aborts when a message passes the limit, or when the reader gives no room.
std::vector<Read> ReadAll(const char* bytes, size_t size, size_t chunk) {
    FrameReader reader(kMessageBytes);
    std::vector<Read> reads;
    for (;;) {
        const FrameReader::Frame frame = reader.Next();
        if (frame.kind == FrameReader::Kind::kNeedMore) {
            if (size == 0) {
                return reads;
            }
            const std::span<char> space = reader.Space();
            if (space.empty()) {
                std::abort();
            }
            const size_t taken = std::min({chunk == 0 ? size : chunk, space.size(), size});
            std::memcpy(space.data(), bytes, taken);
            reader.Filled(taken);
            bytes += taken;
            size -= taken;
            continue;
        }
        if (frame.payload.size() > kMessageBytes) {
            std::abort();
        }
        reads.push_back({frame.kind, std::string(frame.payload), frame.closeCode, frame.fault});
        if (frame.kind == FrameReader::Kind::kFault) {
            return reads;
        }
    }
}

}  // namespace
}  // namespace zidu::server

// The first byte says how the rest is split between reads: however it is, it says the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    if (zidu::server::ReadAll(bytes, size - 1, data[0] % 16 + 1) !=
        zidu::server::ReadAll(bytes, size - 1, 0)) {
        std::abort();
    }
    return 0;
}

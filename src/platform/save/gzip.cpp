/*
 * Packs and unpacks gzip streams in memory with zlib. Both directions set up a z_stream over the
 * caller's bytes and let Drain call deflate or inflate until the stream ends, with a guard that
 * frees zlib's state even when Drain throws.
 */
#include "platform/save/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace zidu::save {
namespace {

// The added 16 asks zlib for a gzip header and checksum.
constexpr int kWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The fields left out are zero, which makes zlib use its own allocator. The input is not copied
// and must outlive the stream.
z_stream StreamOver(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()),
            .avail_in = static_cast<uInt>(input.size())};
}

// Runs `step` until the stream ends, and gathers what it puts out.
template <class Step>
std::string Drain(z_stream& stream, size_t limit, Step step) {
    std::string output;
    std::array<char, 1 << 14> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step();
        if (status == Z_MEM_ERROR) {
            throw std::bad_alloc();
        }
        if (status != Z_OK && status != Z_STREAM_END) {
            // Input that ends early makes inflate return Z_BUF_ERROR without a message, hence the
            // fallback text.
            throw FormatError(stream.msg != nullptr ? stream.msg : "the stream is cut short");
        }
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so a small input that expands enormously is stopped at most 16
        // KiB past the limit.
        if (output.size() > limit) {
            throw FormatError("the content is too large");
        }
    }
    return output;
}

}  // namespace

bool IsGzip(std::string_view bytes) { return bytes.starts_with("\x1f\x8b"); }

std::string Gzip(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Made only once the set-up succeeded. The stream must stay where it is from then on, as
    // zlib's state points back to it.
    const StreamGuard guard(&stream, deflateEnd);
    return Drain(stream, std::string::npos, [&] { return deflate(&stream, Z_FINISH); });
}

std::string Gunzip(std::string_view bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, kWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, inflateEnd);
    std::string content = Drain(stream, limit, [&] { return inflate(&stream, Z_NO_FLUSH); });
    // inflate stops at the end of the first gzip member, so a second member or stray bytes remain
    // unread here.
    if (stream.avail_in != 0) {
        throw FormatError("something follows the stream");
    }
    return content;
}

}  // namespace zidu::save

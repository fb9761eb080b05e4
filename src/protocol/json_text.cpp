#include "protocol/json_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace zidu::wire {
namespace {

// The length of the UTF-8 sequence that `byte`, not ASCII, begins before `end`, or 0 when it
// begins none.
size_t SequenceLength(const unsigned char* byte, const unsigned char* end) {
    const unsigned lead = *byte;
    size_t length = 0;
    unsigned least = 0;
    unsigned point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - byte) < length) {
        return 0;
    }
    for (size_t at = 1; at < length; ++at) {
        if ((byte[at] & 0xC0) != 0x80) {
            return 0;
        }
        point = point << 6 | (byte[at] & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool IsPlain(unsigned char letter) {
    return letter >= 0x20 && letter < 0x80 && letter != '"' && letter != '\\';
}

// The first byte from `byte` on that is not plain ASCII, or `end`. Eight bytes are looked at in
// one word, since most texts, tokens and ids, are plain from end to end.
const unsigned char* PlainEnd(const unsigned char* byte, const unsigned char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    // Whether any byte of `word` is below `bound`, which is at most 0x80.
    const auto anyBelow = [](std::uint64_t word, std::uint64_t bound) {
        return ((word - kOnes * bound) & ~word & kHighs) != 0;
    };
    for (; end - byte >= 8; byte += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, byte, sizeof word);
        if ((word & kHighs) != 0 || anyBelow(word, 0x20) || anyBelow(word ^ (kOnes * '"'), 1) ||
            anyBelow(word ^ (kOnes * '\\'), 1)) {
            break;
        }
    }
    return std::find_if_not(byte, end, IsPlain);
}

void WriteEscape(std::string& out, char letter) {
    switch (letter) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            constexpr std::string_view kHex = "0123456789abcdef";
            out += "\\u00";
            out += kHex[static_cast<unsigned char>(letter) >> 4];
            out += kHex[letter & 0xF];
        }
    }
}

}  // namespace

bool IsUtf8(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte != end) {
        if (*byte < 0x80) {
            ++byte;
        } else if (const size_t length = SequenceLength(byte, end)) {
            byte += length;
        } else {
            return false;
        }
    }
    return true;
}

void WriteText(std::string& out, std::string_view text) {
    const size_t start = out.size();
    out += '"';
    const auto* const first = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = first + text.size();
    const auto* run = first;  // the start of what is copied as it is
    for (const auto* byte = PlainEnd(first, end); byte != end; byte = PlainEnd(byte, end)) {
        if (*byte >= 0x80) {
            if (const size_t length = SequenceLength(byte, end)) {
                byte += length;
                continue;
            }
            // Rare enough to be spelled by the library, which replaces each bad byte as it does.
            out.resize(start);
            out += nlohmann::json(std::string(text))
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        out.append(reinterpret_cast<const char*>(run), byte - run);
        WriteEscape(out, static_cast<char>(*byte));
        run = ++byte;
    }
    out.append(reinterpret_cast<const char*>(run), end - run);
    out += '"';
}

}  // namespace zidu::wire

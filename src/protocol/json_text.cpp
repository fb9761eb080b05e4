#include "protocol/json_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zidu::wire {

bool IsUtf8(std::string_view text) {
    if (std::ranges::all_of(text,
                            [](char letter) { return static_cast<signed char>(letter) >= 0; })) {
        return true;
    }
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte != end) {
        const unsigned lead = *byte++;
        if (lead < 0x80) {
            continue;
        }
        int more = 0;
        unsigned least = 0;
        unsigned point = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, least = 0x80, point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, least = 0x800, point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, least = 0x10000, point = lead & 0x07;
        } else {
            return false;
        }
        for (; more > 0; --more, ++byte) {
            if (byte == end || (*byte & 0xC0) != 0x80) {
                return false;
            }
            point = point << 6 | (*byte & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
    }
    return true;
}

void WriteText(std::string& out, std::string_view text) {
    if (!IsUtf8(text)) {
        out += nlohmann::json(std::string(text))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    const auto plain = [](char letter) {
        return static_cast<unsigned char>(letter) >= 0x20 && letter != '"' && letter != '\\';
    };
    for (auto next = text.begin(); next != text.end();) {
        const auto run = std::find_if_not(next, text.end(), plain);
        out.append(next, run);
        if (run == text.end()) {
            break;
        }
        switch (const char letter = *run) {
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
        next = run + 1;
    }
    out += '"';
}

}  // namespace zidu::wire

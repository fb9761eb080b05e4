#pragma once

#include <cstddef>
#include <string_view>

namespace zidu::server {

// The length of UTF-8 text in UTF-16 units, as the game counts it: a character beyond the basic
// plane counts twice.
inline size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace zidu::server

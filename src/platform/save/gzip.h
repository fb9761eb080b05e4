#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zidu::save {

// The bytes are not what they should be. Trouble with the disk is a std::system_error instead.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsGzip(std::string_view bytes);
std::string Gzip(std::string_view bytes);
// Throws FormatError unless `bytes` is one whole gzip stream of at most `limit` bytes of content.
std::string Gunzip(std::string_view bytes, size_t limit);

}  // namespace zidu::save

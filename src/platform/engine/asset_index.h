#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zidu {

// An asset of the bundle as the build lists it: its name under assets/ and the SHA-256 of its
// contents in hexadecimal.
struct AssetEntry {
    std::string_view name;
    std::string_view digest;
};

// Every asset, sorted by name.
extern const AssetEntry kAssetIndex[];
extern const std::size_t kAssetCount;

}  // namespace zidu

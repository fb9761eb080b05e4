#pragma once

#include <map>

#include "platform/save/gzip.h"
#include "platform/save/save_value.h"

// A save file is a gzip stream of: "ZIDUSAVE1", the number of pairs, and for each its key, the
// index of its type in Value as one byte, and its value. Numbers are little-endian; counts take 32
// bits, and a text is its length followed by its bytes.
namespace zidu::save {

using Store = std::map<std::string, Value, std::less<>>;

// Of a file and of its content: some hundred times what a player who owns everything needs.
inline constexpr size_t kMaxSize = 8 << 20;

// The content without compression. Throws for a store too large to be read back.
std::string Encode(const Store& store);

// Reads a file's bytes, compressed or not. Throws FormatError.
Store Decode(std::string_view file);

}  // namespace zidu::save

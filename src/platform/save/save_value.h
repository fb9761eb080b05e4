#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace zidu::save {

// The order of the types is stored: add new ones at the end.
using Value = std::variant<std::int32_t, std::int64_t, float, std::string>;

}  // namespace zidu::save

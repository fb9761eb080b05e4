#pragma once

#include <cstdint>
#include <string>

namespace zidu::NumberFormatter {

// 999, 1.5K, 2.0M, 1.0B.
std::string FormatNumber(double number);
// "1,250,000": every amount and price the player reads in full; the Persian labels turn the
// digits and the separators into their own.
std::string GroupDigits(std::int64_t number);

}  // namespace zidu::NumberFormatter

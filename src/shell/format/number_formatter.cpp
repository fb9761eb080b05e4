/*
 * Writes numbers as text, either shortened with a unit or in full with commas.
 */
#include "shell/format/number_formatter.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace zidu::NumberFormatter {

std::string FormatNumber(double number) {
    // Largest unit first, as 2000000 also passes the test for K.
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
        if (number >= unit) {
            // Counts tenths of the unit: 1540 / 100 rounds to 15, which is written as 1.5K.
            const auto tenths = std::llround(number / (unit / 10));
            return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
        }
    }
    return std::to_string(std::llround(number));
}

std::string GroupDigits(std::int64_t number) {
    // Through the unsigned type, so that the lowest number has a magnitude too.
    const auto magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::string digits = std::to_string(magnitude);
    // The index is signed because it steps below zero: for 1250000 it goes 4, 1, -2, which gives
    // 1,250,000.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return number < 0 ? "-" + digits : digits;
}

}  // namespace zidu::NumberFormatter

#include "shell/format/number_formatter.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace zidu::NumberFormatter {

std::string FormatNumber(double number) {
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
        if (number >= unit) {
            const auto tenths = std::llround(number / (unit / 10));
            return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
        }
    }
    return std::to_string(std::llround(number));
}

}  // namespace zidu::NumberFormatter

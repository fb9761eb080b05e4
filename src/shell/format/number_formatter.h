#pragma once

#include <string>

namespace zidu::NumberFormatter {

// 999, 1.5K, 2.0M, 1.0B.
std::string FormatNumber(double number);

}  // namespace zidu::NumberFormatter

#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zidu::ZiduUtility {

// How 125 seconds are written.
enum class TypeWrite {
    Symbol = 0,               // 02':05''
    Alphabet = 1,             // 02m:05s
    SmartTimerFormatter = 2,  // 00:02:05
    none = 3,                 // 02:05
};

std::string ConvertToBestFormat(int seconds, TypeWrite type);
// Writes the SmartTimerFormatter style as Symbol.
std::string ConvertToBestFormat(std::chrono::seconds timeToDie, TypeWrite type);
std::string SmartTimerFormatter(std::int64_t totalSeconds);

}  // namespace zidu::ZiduUtility

/*
 * Writes a length of time as short text. A Span splits the seconds into days, hours, minutes and
 * seconds; the style then picks a set of patterns, and the largest unit that is not zero picks one
 * pattern of the set. Under a minute, and in SmartTimerFormatter, the patterns are not used.
 */
#include "shell/format/zidu_utility.h"

#include <fmt/core.h>

#include <cstdlib>

namespace zidu::ZiduUtility {
namespace {

// Every part has the sign of the whole.
struct Span {
    // 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
    explicit Span(std::int64_t total)
        : days(total / 86400),
          hours(total / 3600 % 24),
          minutes(total / 60 % 60),
          seconds(total % 60) {}

    std::int64_t days, hours, minutes, seconds;
};

// By the largest unit that is not zero; {0} to {3} are days, hours, minutes and seconds.
struct Patterns {
    std::string_view days, hours, minutes;
};

constexpr Patterns PatternsOf(TypeWrite type) {
    switch (type) {
        case TypeWrite::Alphabet: return {"{0}d:{1}h:{2}m", "{1}h:{2}m", "{2:02}m:{3:02}s"};
        case TypeWrite::none: return {"{0}:{1}:{2}", "{1}:{2}:{3}", "{2:02}:{3:02}"};
        default: return {"{0}:{1}:{2}'", "{1}:{2}'", "{2:02}':{3:02}''"};
    }
}

}  // namespace

std::string ConvertToBestFormat(int seconds, TypeWrite type) {
    return type == TypeWrite::SmartTimerFormatter
               ? SmartTimerFormatter(seconds)
               : ConvertToBestFormat(std::chrono::seconds(seconds), type);
}

std::string ConvertToBestFormat(std::chrono::seconds timeToDie, TypeWrite type) {
    const auto [days, hours, minutes, seconds] = Span(timeToDie.count());
    if (timeToDie < std::chrono::minutes(1)) {
        return fmt::format("{}{:02}s", seconds < 0 ? "-" : "", std::abs(seconds));
    }
    const Patterns patterns = PatternsOf(type);
    const auto belowADay = hours > 0 ? patterns.hours : patterns.minutes;
    // The pattern is chosen at run time, hence fmt::runtime, and it may leave out some of the four
    // arguments: 7500 seconds as Alphabet give 2h:5m.
    return fmt::format(fmt::runtime(days > 0 ? patterns.days : belowADay), days, hours, minutes,
                       seconds);
}

std::string SmartTimerFormatter(std::int64_t totalSeconds) {
    // The parts come from the magnitude and the sign is written once: -3661 gives -01:01:01.
    const auto [days, hours, minutes, seconds] = Span(std::abs(totalSeconds));
    const char* sign = totalSeconds < 0 ? "-" : "";
    return days > 0 ? fmt::format("{}{}d {:02}h", sign, days, hours)
                    : fmt::format("{}{:02}:{:02}:{:02}", sign, hours, minutes, seconds);
}

}  // namespace zidu::ZiduUtility

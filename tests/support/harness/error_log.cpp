/*
 * Stands in for the log's sink and sorts what it hears into two lists. The sink holds `this`, so
 * nested logs must end in reverse order.
 */
#include "support/harness/error_log.h"

#include <cstdlib>

namespace zidu {

ErrorLog::ErrorLog() {
    const bool echo = std::getenv("ZIDU_LOG") != nullptr;
    previous_ = Log::SetSink([this, echo](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) {
            (level == LogLevel::Error ? errors : warnings).emplace_back(message);
        }
        if (echo) {
            previous_(level, message);
        }
    });
}

ErrorLog::~ErrorLog() { Log::SetSink(std::move(previous_)); }

// A line counts once, however often it holds the text.
int ErrorLog::Take(std::string_view text) {
    const auto matches = [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    };
    return static_cast<int>(std::erase_if(errors, matches) + std::erase_if(warnings, matches));
}

}  // namespace zidu

#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace zidu {

enum class LogLevel { Info, Warning, Error };

// One log for the process. An error is a defect or lost data, and fails any test that did not
// expect it; a warning is bad input that was survived.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Returns the sink it replaces. The first one writes to standard error.
    static Sink SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Runs `step`, and logs what it throws instead of letting it end the frame.
template <class Step>
void LogFailure(std::string_view who, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", who, error.what());
    }
}

}  // namespace zidu

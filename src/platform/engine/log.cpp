/*
 * Passes each message of the process to one replaceable sink, under a mutex that keeps messages
 * from several threads apart.
 */
#include "platform/engine/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace zidu {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    // Indexed by the value of LogLevel, so the order here must follow the enum's.
    static constexpr std::array kPrefixes{"", "warning: ", "error: "};
    const auto line = fmt::format("{}{}\n", kPrefixes.at(static_cast<size_t>(level)), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The mutex is recursive so that a sink which logs does not deadlock on its own thread.
struct Output {
    std::recursive_mutex mutex;
    Log::Sink sink = WriteToStandardError;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink(level, message);
}

}  // namespace zidu

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace zidu {

// The processor time of all the process's threads, which a busy machine stretches far less than
// the wall clock: what they waited for another's turn on a core is not in it. All of them, since Qt
// hands parts of a frame's painting to a pool of its own.
inline std::chrono::duration<double, std::milli> ProcessTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Durations of single steps, in milliseconds, for the counters that a mean would hide.
class Timings {
public:
    template <class Step>
    void Time(Step&& step) {
        const auto begin = std::chrono::steady_clock::now();
        std::forward<Step>(step)();
        samples_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }

    // A duration measured by the caller, from a start that Time cannot see.
    void Add(double milliseconds) { samples_.push_back(milliseconds); }

    void Merge(const Timings& other) {
        samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
    }

    // Sets p50_ms, p99_ms, worst_ms and the number of samples, each name after `prefix`.
    void Report(benchmark::State& state, const std::string& prefix = "") {
        if (samples_.empty()) {
            return;
        }
        std::ranges::sort(samples_);
        const auto at = [&](size_t percent) {
            return samples_[(samples_.size() - 1) * percent / 100];
        };
        state.counters[prefix + "p50_ms"] = at(50);
        state.counters[prefix + "p99_ms"] = at(99);
        state.counters[prefix + "worst_ms"] = samples_.back();
        state.counters[prefix + "samples"] = static_cast<double>(samples_.size());
    }

private:
    std::vector<double> samples_;
};

}  // namespace zidu

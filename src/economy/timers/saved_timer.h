/*
 * Reads and writes one timer's start time, duration and direction under keys built from its id.
 * Both time services restore from these, and the builders keep them up to date.
 */
#pragma once

#include <cmath>

#include "shell/services/economy_services.h"

namespace zidu {

// A timer's keys in the save file. Its value is not among them: that follows from the clock.
class SavedTimer {
public:
    // The id "boost" gives the start key "boost TimeService_StartTime".
    explicit SavedTimer(std::string_view timerId)
        : prefix_(std::string(timerId) + " TimeService") {}

    // The start time alone decides whether a timer is saved.
    bool Exists() const { return saves_.HasKey(SaveKey(prefix_ + kStartTime)); }

    std::int64_t StartTime() const { return saves_.GetLong(SaveKey(prefix_ + kStartTime), 0); }
    double Duration() const { return saves_.GetFloat(SaveKey(prefix_ + kDuration), 0); }
    // A missing key reads as 0, which means descending.
    bool IsAscending() const { return saves_.GetInt(SaveKey(prefix_ + kIsAscending), 0) == 1; }

    void SetStartTime(std::int64_t time) const {
        saves_.SetLong(SaveKey(prefix_ + kStartTime), time);
    }
    void SetDuration(double duration) const {
        const std::string key = prefix_ + kDuration;
        const auto stored = static_cast<float>(duration);
        // Skips writes that barely change anything: 10.05 over a saved 10 is not stored, 10.5 is.
        // The key check is needed because a missing duration reads as 0, so a first value of 0.05
        // would otherwise never be written.
        if (!saves_.HasKey(SaveKey(key)) || std::abs(stored - Duration()) > kDurationTolerance) {
            saves_.SetFloat(SaveKey(key), stored);
        }
    }
    void SetAscending(bool ascending) const {
        saves_.SetInt(SaveKey(prefix_ + kIsAscending), ascending ? 1 : 0);
    }

    void Delete() const {
        // Removes the start time too, after which Exists() is false and the next request starts
        // afresh.
        for (const char* suffix : {kStartTime, "_PauseTime", kIsAscending, kDuration}) {
            saves_.DeleteKey(SaveKey(prefix_ + suffix));
        }
    }

private:
    static constexpr auto kStartTime = "_StartTime";
    static constexpr auto kDuration = "_Duration";
    static constexpr auto kIsAscending = "_IsAscending";
    static constexpr float kDurationTolerance = 0.1F;

    ISaveService& saves_ = EconomyServices::Saves();
    std::string prefix_;
};

}  // namespace zidu

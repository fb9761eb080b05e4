/*
 * Asks a list of probes whether the internet can be reached and announces changes of the answer.
 * The loop started by the constructor and the forced check both go through CheckConnectivity and
 * then Record, which holds the last status.
 */
#include "services/internet/internet_checker.h"

namespace zidu {
namespace {

constexpr Seconds kUnstableCheckInterval = 5s;
constexpr int kMaxUnstableChecks = 24;
constexpr Seconds kTimeout = 3s;
constexpr int kAttempts = 2;
constexpr Seconds kRetryDelay = 0.5s;

}  // namespace

// The loop reads probes_, so it starts only after they have been moved in.
InternetChecker::InternetChecker(Probes probes) : probes_(std::move(probes)) { Run(CheckLoop()); }

void InternetChecker::SetCheckInterval(Seconds newInterval) {
    if (newInterval > 0s) {
        baseCheckInterval_ = newInterval;
    } else {
        // The previous interval stays in force.
        Log::Warning("Check interval must be greater than 0.");
    }
}

Task InternetChecker::ForceCheckNowAsync(bool& connected) {
    co_await CheckConnectivity(connected);
    Record(connected);
}

Task InternetChecker::CheckLoop() {
    Seconds currentCheckInterval = baseCheckInterval_;
    for (int unstableCheckCount = 0;;) {
        bool connected = false;
        co_await CheckConnectivity(connected);
        if (Record(connected)) {
            unstableCheckCount = 0;
            // A change brings checks every 5 seconds. After 24 unchanged ones in a row, about two
            // minutes, the base interval returns, read afresh so that a new setting is picked up.
            currentCheckInterval = kUnstableCheckInterval;
        } else if (++unstableCheckCount >= kMaxUnstableChecks) {
            currentCheckInterval = baseCheckInterval_;
        }
        co_await Delay(currentCheckInterval);
    }
}

Task InternetChecker::CheckConnectivity(bool& connected) const {
    connected = false;
    for (const auto& probe : probes_) {
        // The first success ends the whole check. A probe without a network is passed over at
        // once, with no delay or request.
        for (int attempt = 0; attempt < kAttempts && probe->HasNetwork(); ++attempt) {
            if (attempt > 0) {
                co_await Delay(kRetryDelay);
            }
            co_await Ask(*probe, kTimeout, connected);
            if (connected) {
                co_return;
            }
        }
    }
}

bool InternetChecker::Record(bool connected) {
    // The status is stored before the event is raised, so handlers that call IsConnected see the
    // new one. It begins as false, so a first failed check announces nothing.
    if (std::exchange(lastInternetStatus_, connected) == connected) {
        return false;
    }
    onInternetStatusChanged.RaiseLoggingFailures("The internet's status", connected);
    return true;
}

}  // namespace zidu

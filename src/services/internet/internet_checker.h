#pragma once

#include <memory>
#include <vector>

#include "platform/devices/reachability_probe.h"
#include "shell/services/internet_checker_service.h"

namespace zidu {

// Checks at long intervals while the status is steady, and at short ones after it has changed.
class InternetChecker final : public Registered<IInternetChecker>, private Owner {
public:
    using Probes = std::vector<std::shared_ptr<ReachabilityProbe>>;

    // One probe for each address, in the order in which they are tried.
    explicit InternetChecker(Probes probes);

    bool IsConnected() const override { return lastInternetStatus_; }
    void SetCheckInterval(Seconds newInterval) override;
    Task ForceCheckNowAsync(bool& connected) override;

private:
    Task CheckLoop();
    Task CheckConnectivity(bool& connected) const;
    // Whether that was a change.
    bool Record(bool connected);

    const Probes probes_;
    Seconds baseCheckInterval_ = 30s;
    bool lastInternetStatus_ = false;
};

}  // namespace zidu

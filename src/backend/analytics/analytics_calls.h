#pragma once

#include "platform/engine/owner.h"
#include "shell/services/analytics_backend.h"

namespace zidu {

class BackendClient;

// The analytics events on our own server, which keeps each player's newest.
class AnalyticsCalls final : public IAnalyticsBackend, private Owner {
public:
    // `client` outlives this.
    explicit AnalyticsCalls(BackendClient& client) : client_(client) {}

    bool SignedIn() const override;
    void WhenSignedIn(std::function<void()> then) override;
    void Record(std::vector<api::AnalyticsEvent> events, Then then) override;

private:
    BackendClient& client_;
};

}  // namespace zidu

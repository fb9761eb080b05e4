#pragma once

#include <functional>
#include <vector>

#include "protocol/backend/analytics.h"
#include "shell/services/backend_outcome.h"

namespace zidu {

// Where the backend keeps the game's analytics events. Each call answers once, on the frame loop,
// and never throws. Nothing is retried.
class IAnalyticsBackend {
public:
    using Then = std::function<void(const BackendOutcome<api::Nothing>&)>;

    virtual ~IAnalyticsBackend() = default;

    // Whether the player has a session, which every call needs.
    virtual bool SignedIn() const = 0;
    // Calls `then` once the player has a session.
    virtual void WhenSignedIn(std::function<void()> then) = 0;
    // Records a batch of at most api::kMaxAnalyticsEventsPerCall events, in their order.
    virtual void Record(std::vector<api::AnalyticsEvent> events, Then then) = 0;
};

}  // namespace zidu

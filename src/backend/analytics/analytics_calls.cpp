/*
 * Passes analytics calls to the BackendClient, whose session decides whether the player is signed
 * in.
 */
#include "backend/analytics/analytics_calls.h"

#include "backend/session_wait.h"
#include "platform/backend/backend_client.h"

namespace zidu {

bool AnalyticsCalls::SignedIn() const { return client_.session().has_value(); }

void AnalyticsCalls::WhenSignedIn(std::function<void()> then) {
    // Unqualified, the name would find this member function instead of the free one.
    zidu::WhenSignedIn(*this, client_, std::move(then));
}

void AnalyticsCalls::Record(std::vector<api::AnalyticsEvent> events, Then then) {
    client_.Ask(api::RecordAnalytics{.events = std::move(events)}, std::move(then));
}

}  // namespace zidu

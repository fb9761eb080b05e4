#include "protocol/backend/analytics.h"
#include "server/backend/accounts/users.h"
#include "server/backend/backend_limits.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// A batch of the game's analytics, kept in the order given. Of a player's events, only the
// newest `analyticsEventsPerUser` stay.
api::Nothing Record(Backend& backend, Call& call, api::RecordAnalytics& request) {
    for (const api::AnalyticsEvent& event : request.events) {
        if (event.kind != api::kAnalyticsEvent && event.kind != api::kAnalyticsProperty) {
            throw ApiError(api::Code::kInvalidArgument,
                           "An event's kind is \"event\" or \"property\"");
        }
    }
    backend.store.Transact([&](Transaction& transaction) {
        // The player's row is held until the commit, so that batches of one player at once take
        // turns, each trimming after the one before it has committed: the bound holds on every
        // process.
        RequireUser(transaction, call.userId, /*locked=*/true);
        for (const api::AnalyticsEvent& event : request.events) {
            transaction.Execute(
                "INSERT INTO analytics_events (user_id, kind, name, parameters, client_ms, "
                "receive_ms) VALUES (?, ?, ?, ?, ?, ?)",
                {call.userId, event.kind, event.name, event.parameters.text, event.timeMs,
                 call.nowMs});
        }
        transaction.Execute(
            "DELETE FROM analytics_events WHERE user_id = ? AND seq <= (SELECT seq FROM "
            "analytics_events WHERE user_id = ? ORDER BY seq DESC LIMIT 1 OFFSET ?)",
            {call.userId, call.userId,
             std::int64_t{backend.settings.limits.analyticsEventsPerUser}});
    });
    return {};
}

// The caller's own events after the sequence number "after", in the order they were recorded.
api::RecordedAnalytics Read(Backend& backend, Call& call, api::ReadAnalytics& request) {
    api::RecordedAnalytics recorded;
    backend.store.Read([&](Transaction& transaction) {
        recorded.events.clear();
        for (const Row& row : transaction.Query(
                 "SELECT seq, kind, name, parameters, client_ms FROM analytics_events "
                 "WHERE user_id = ? AND seq > ? ORDER BY seq LIMIT ?",
                 {call.userId, request.after, std::int64_t{api::kMaxAnalyticsEventsPerRead}})) {
            recorded.events.push_back({.seq = row.Int(0),
                                       .kind = row.Text(1),
                                       .name = row.Text(2),
                                       .parameters = {row.Text(3)},
                                       .timeMs = row.Int(4)});
        }
    });
    return recorded;
}

constexpr Route kRoutes[] = {
    RouteOf<api::RecordAnalytics, Record>(),
    RouteOf<api::ReadAnalytics, Read>(),
};

}  // namespace

std::span<const Route> AnalyticsRoutes() { return kRoutes; }

}  // namespace zidu::server

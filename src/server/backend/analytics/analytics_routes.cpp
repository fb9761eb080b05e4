#include <fmt/core.h>

#include "server/backend/accounts/users.h"
#include "server/backend/backend_limits.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// A batch of the game's analytics: {"events": [{"kind": "event" or "property", "name",
// "parameters": any JSON, "time_ms"}]}, kept in the order given. Of a player's events, only the
// newest `analyticsEventsPerUser` stay.
Json Record(Backend& backend, Call& call) {
    const Json body = call.Body();
    struct Event {
        std::string kind, name, parameters;
        std::int64_t timeMs;
    };
    std::vector<Event> events;
    for (const Json& event : ListField(body, "events", api::kMaxAnalyticsEventsPerCall, "events")) {
        if (!event.is_object()) {
            throw ApiError(api::Code::kInvalidArgument, "An event is a JSON object");
        }
        const auto parameters = event.find("parameters");
        if (parameters == event.end()) {
            throw ApiError(api::Code::kInvalidArgument, "An event needs its \"parameters\"");
        }
        Event read{TextField(event, "kind", 16),
                   TextField(event, "name", api::kMaxAnalyticsNameBytes), parameters->dump(),
                   IntField(event, "time_ms", 0, api::kMaxWholeNumber)};
        if (read.kind != "event" && read.kind != "property") {
            throw ApiError(api::Code::kInvalidArgument,
                           "An event's kind is \"event\" or \"property\"");
        }
        if (std::ssize(read.parameters) > api::kMaxAnalyticsParametersBytes) {
            throw ApiError(api::Code::kInvalidArgument,
                           fmt::format("An event's parameters take at most {} bytes",
                                       api::kMaxAnalyticsParametersBytes));
        }
        events.push_back(std::move(read));
    }
    backend.store.Transact([&](Transaction& transaction) {
        // The player's row is held until the commit, so that batches of one player at once take
        // turns, each trimming after the one before it has committed: the bound holds on every
        // process.
        if (transaction.QueryLocked("SELECT 1 FROM users WHERE id = ?", {call.userId}).empty()) {
            throw ApiError(api::Code::kNotFound, "No such user");
        }
        for (const Event& event : events) {
            transaction.Execute(
                "INSERT INTO analytics_events (user_id, kind, name, parameters, client_ms, "
                "receive_ms) VALUES (?, ?, ?, ?, ?, ?)",
                {call.userId, event.kind, event.name, event.parameters, event.timeMs, call.nowMs});
        }
        transaction.Execute(
            "DELETE FROM analytics_events WHERE user_id = ? AND seq <= (SELECT seq FROM "
            "analytics_events WHERE user_id = ? ORDER BY seq DESC LIMIT 1 OFFSET ?)",
            {call.userId, call.userId,
             std::int64_t{backend.settings.limits.analyticsEventsPerUser}});
    });
    return Json::object();
}

// The caller's own events after the sequence number "after", in the order they were recorded.
Json Read(Backend& backend, Call& call) {
    const std::int64_t after = QueryNumber(call, "after", 0, 0, api::kMaxWholeNumber);
    Json events = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const Row& row : transaction.Query(
                 "SELECT seq, kind, name, parameters, client_ms FROM analytics_events "
                 "WHERE user_id = ? AND seq > ? ORDER BY seq LIMIT ?",
                 {call.userId, after, std::int64_t{api::kMaxAnalyticsEventsPerRead}})) {
            events.push_back({{"seq", row.Int(0)},
                              {"kind", row.Text(1)},
                              {"name", row.Text(2)},
                              {"parameters", Json::parse(row.Text(3), nullptr, false)},
                              {"time_ms", row.Int(4)}});
        }
    });
    return {{"events", events}};
}

constexpr Route kRoutes[] = {
    {"POST", "/v1/analytics", true, Record},
    {"GET", "/v1/analytics", true, Read},
};

}  // namespace

std::span<const Route> AnalyticsRoutes() { return kRoutes; }

}  // namespace zidu::server

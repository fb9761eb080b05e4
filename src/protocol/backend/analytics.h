#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/storage.h"

// The game's analytics: events and user properties, each player's kept in the order they came.
namespace zidu::api {

// One parameter of an event: its key, and its value under the name of its type.
struct AnalyticsParameter {
    std::string key;
    std::optional<std::string> text;
    std::optional<std::int64_t> whole;
    std::optional<double> real;
};
inline auto LayoutOf(AnalyticsParameter& m) {
    return Layout(Member("key", m.key), OptionalMember("string", m.text),
                  OptionalMember("long", m.whole), OptionalMember("double", m.real));
}

inline constexpr std::string_view kAnalyticsEvent = "event";
inline constexpr std::string_view kAnalyticsProperty = "property";

// The parameters are any JSON, which the server keeps as it came: the game sends an event's
// AnalyticsParameter list, and a property's value as a text. `timeMs` is the device's clock.
struct AnalyticsEvent {
    std::string kind;  // kAnalyticsEvent or kAnalyticsProperty
    std::string name;
    JsonText parameters;
    std::int64_t timeMs = 0;
};
inline auto LayoutOf(AnalyticsEvent& m) {
    return Layout(Member("kind", m.kind, UpTo(kMaxAnalyticsKindBytes)),
                  Member("name", m.name, UpTo(kMaxAnalyticsNameBytes)),
                  Member("parameters", m.parameters, UpTo(kMaxAnalyticsParametersBytes)),
                  Member("time_ms", m.timeMs, UpTo(kMaxWholeNumber)));
}

// Kept in the order given.
struct RecordAnalytics {
    static constexpr Declared kCall{Method::kPost, "/v1/analytics"};
    using Answer = Nothing;
    std::vector<AnalyticsEvent> events;
};
inline auto LayoutOf(RecordAnalytics& m) {
    return Layout(Member("events", m.events, {1, kMaxAnalyticsEventsPerCall}));
}

// An event as the server keeps it, numbered in the order recorded.
struct RecordedAnalyticsEvent {
    std::int64_t seq = 0;
    std::string kind;
    std::string name;
    JsonText parameters;
    std::int64_t timeMs = 0;
};
inline auto LayoutOf(RecordedAnalyticsEvent& m) {
    return Layout(Member("seq", m.seq), Member("kind", m.kind), Member("name", m.name),
                  Member("parameters", m.parameters), Member("time_ms", m.timeMs));
}

struct RecordedAnalytics {
    std::vector<RecordedAnalyticsEvent> events;
};
inline auto LayoutOf(RecordedAnalytics& m) { return Layout(Member("events", m.events)); }

// The caller's own events after the number `after`, in the order recorded, at most
// kMaxAnalyticsEventsPerRead.
struct ReadAnalytics {
    static constexpr Declared kCall{Method::kGet, "/v1/analytics"};
    using Answer = RecordedAnalytics;
    std::int64_t after = 0;
};
inline auto LayoutOf(ReadAnalytics& m) {
    return Layout(Parameter("after", m.after, UpTo(kMaxWholeNumber)));
}

}  // namespace zidu::api

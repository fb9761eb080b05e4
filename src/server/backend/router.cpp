#include "server/backend/router.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zidu::server {
namespace {

// The most segments that a pattern has after the prefix, "leaderboard/{}/owner/{}" four; a path
// with more is no route's.
constexpr size_t kMostSegments = 8;

// The segments of a path or a pattern after the prefix, split once at every '/'.
struct Segments {
    std::array<std::string_view, kMostSegments> at;
    size_t count = 0;
};

// False when `path` does not begin with the prefix or has more segments than any pattern.
bool Split(std::string_view path, Segments& segments) {
    if (!path.starts_with(api::kPrefix)) {
        return false;
    }
    path.remove_prefix(api::kPrefix.size());
    for (;;) {
        if (segments.count == kMostSegments) {
            return false;
        }
        const size_t end = path.find('/');
        segments.at[segments.count++] = path.substr(0, end);
        if (end == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(end + 1);
    }
}

constexpr std::string_view kCaptured = "{}";

struct Pattern {
    const Route* route;
    Segments segments;
};

// Whether `path` is of the pattern: a "{}" segment takes any segment but an empty one, every
// other is the path's own.
bool Matches(const Segments& pattern, const Segments& path) {
    if (pattern.count != path.count) {
        return false;
    }
    for (size_t index = 0; index < pattern.count; ++index) {
        const std::string_view want = pattern.at[index];
        const std::string_view have = path.at[index];
        if (want == kCaptured ? have.empty() : want != have) {
            return false;
        }
    }
    return true;
}

// The routes by the segment after the prefix, in the order of the tables, built once: a path is
// matched against its topic's alone, then against those whose topic is captured. So few topics
// are told apart faster in a row than by a hash.
struct Topic {
    std::string_view name;
    std::vector<Pattern> patterns;
};

const std::vector<Topic>& Topics() {
    static const auto topics = [] {
        std::vector<Topic> topics;
        const std::array tables = {AccountRoutes(),  StorageRoutes(),  FunctionRoutes(),
                                   GroupRoutes(),    ChatRoutes(),     BoardRoutes(),
                                   PurchaseRoutes(), AnalyticsRoutes()};
        for (const auto& table : tables) {
            for (const Route& route : table) {
                Segments segments;
                if (!Split(route.pattern, segments)) {
                    throw std::logic_error(
                        fmt::format("the route {} cannot be matched", route.pattern));
                }
                const std::string_view name = segments.at[0];
                auto topic = std::ranges::find(topics, name, &Topic::name);
                if (topic == topics.end()) {
                    topic = topics.insert(topics.end(), Topic{.name = name, .patterns = {}});
                }
                topic->patterns.push_back({.route = &route, .segments = segments});
            }
        }
        return topics;
    }();
    return topics;
}

}  // namespace

const Route* FindRoute(std::string_view method, std::string_view path,
                       std::vector<std::string>& captures, bool& pathKnown) {
    pathKnown = false;
    Segments segments;
    if (!Split(path, segments)) {
        return nullptr;
    }
    const std::vector<Topic>& topics = Topics();
    for (const std::string_view name : {segments.at[0], kCaptured}) {
        const auto topic = std::ranges::find(topics, name, &Topic::name);
        if (topic == topics.end()) {
            continue;
        }
        for (const Pattern& pattern : topic->patterns) {
            if (!Matches(pattern.segments, segments)) {
                continue;
            }
            pathKnown = true;
            if (pattern.route->method != method) {
                continue;
            }
            captures.clear();
            for (size_t index = 0; index < segments.count; ++index) {
                if (pattern.segments.at[index] == kCaptured) {
                    captures.emplace_back(segments.at[index]);
                }
            }
            return pattern.route;
        }
        if (name == kCaptured) {
            break;
        }
    }
    return nullptr;
}

std::vector<SocketRoute> SocketRoutes() {
    std::vector<SocketRoute> routes;
    for (const auto& table : {ChatSocketRoutes()}) {
        routes.insert(routes.end(), table.begin(), table.end());
    }
    return routes;
}

}  // namespace zidu::server

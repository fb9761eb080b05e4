#include "server/backend/router.h"

#include <array>
#include <unordered_map>

namespace zidu::server {
namespace {

bool Matches(std::string_view pattern, std::string_view path, std::vector<std::string>& captures) {
    captures.clear();
    while (!pattern.empty() && !path.empty()) {
        const size_t patternEnd = pattern.find('/');
        const size_t pathEnd = path.find('/');
        const std::string_view want = pattern.substr(0, patternEnd);
        const std::string_view have = path.substr(0, pathEnd);
        if (want == "{}") {
            if (have.empty()) {
                return false;
            }
            captures.emplace_back(have);
        } else if (want != have) {
            return false;
        }
        if ((patternEnd == std::string_view::npos) != (pathEnd == std::string_view::npos)) {
            return false;
        }
        pattern = patternEnd == std::string_view::npos ? "" : pattern.substr(patternEnd + 1);
        path = pathEnd == std::string_view::npos ? "" : path.substr(pathEnd + 1);
    }
    return pattern.empty() && path.empty();
}

// The segment after the prefix: "leaderboard" of "/v1/leaderboard/{}".
std::string_view Topic(std::string_view path) {
    if (!path.starts_with(api::kPrefix)) {
        return {};
    }
    path.remove_prefix(api::kPrefix.size());
    return path.substr(0, path.find('/'));
}

// The routes by their topic, in the order of the tables, built once: a path is matched against
// its topic's alone, and those whose topic is captured.
const std::unordered_map<std::string_view, std::vector<const Route*>>& RoutesByTopic() {
    static const auto routes = [] {
        std::unordered_map<std::string_view, std::vector<const Route*>> byTopic;
        const std::array tables = {AccountRoutes(),  StorageRoutes(),  FunctionRoutes(),
                                   GroupRoutes(),    ChatRoutes(),     BoardRoutes(),
                                   PurchaseRoutes(), AnalyticsRoutes()};
        for (const auto& table : tables) {
            for (const Route& route : table) {
                byTopic[Topic(route.pattern)].push_back(&route);
            }
        }
        return byTopic;
    }();
    return routes;
}

}  // namespace

const Route* FindRoute(std::string_view method, std::string_view path,
                       std::vector<std::string>& captures, bool& pathKnown) {
    pathKnown = false;
    const auto& byTopic = RoutesByTopic();
    for (const std::string_view topic : {Topic(path), std::string_view("{}")}) {
        const auto found = byTopic.find(topic);
        if (found == byTopic.end()) {
            continue;
        }
        for (const Route* route : found->second) {
            if (Matches(route->pattern, path, captures)) {
                pathKnown = true;
                if (route->method == method) {
                    return route;
                }
            }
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

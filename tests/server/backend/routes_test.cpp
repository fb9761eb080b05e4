#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "protocol/backend/calls.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

template <api::Call Request>
void ExpectRouted() {
    std::string path(Request::kCall.path);
    std::vector<std::string> holes;
    for (size_t hole = path.find("{}"); hole != std::string::npos; hole = path.find("{}")) {
        holes.push_back("x" + std::to_string(holes.size()));
        path.replace(hole, 2, holes.back());
    }
    std::vector<std::string> captures{"stale"};
    bool known = false;
    const Route* route = FindRoute(api::NameOf(Request::kCall.method), path, captures, known);
    ASSERT_NE(route, nullptr) << path;
    EXPECT_TRUE(known) << path;
    EXPECT_EQ(route->pattern, Request::kCall.path);
    EXPECT_EQ(captures, holes) << path;
    EXPECT_EQ(route->needsSession, Request::kCall.signedIn) << path;
    EXPECT_NE(route->answer, nullptr) << path;
    // A method that no call uses is told from a path that no call has.
    EXPECT_EQ(FindRoute("PATCH", path, captures, known), nullptr) << path;
    EXPECT_TRUE(known) << path;
    EXPECT_EQ(FindRoute("PATCH", path + "/more", captures, known), nullptr) << path;
    EXPECT_FALSE(known) << path;
}

template <api::SocketCall Request>
void ExpectSocketRouted(const std::vector<SocketRoute>& routes) {
    EXPECT_TRUE(std::ranges::any_of(routes, [](const SocketRoute& route) {
        return route.kind == Request::kCall.kind && route.answer != nullptr;
    })) << Request::kCall.kind;
}

// The server answers each call as it is declared, at the path or the socket's kind that the game
// asks.
TEST(RoutesTest, EveryDeclaredCallHasItsRoute) {
    std::apply([](auto... call) { (ExpectRouted<decltype(call)>(), ...); }, api::DeclaredCalls{});
    const std::vector<SocketRoute> routes = SocketRoutes();
    std::apply([&](auto... call) { (ExpectSocketRouted<decltype(call)>(routes), ...); },
               api::DeclaredSocketCalls{});
}

// A path is a route's only segment for segment: a captured one is never empty, and a path that
// is longer, shorter or outside the prefix is no call's.
TEST(RoutesTest, NearMissesAreNoCalls) {
    for (const std::string_view path :
         {"/v1/rpc/", "/v1/rpc", "/v1/rpc//", "/v1/rpc/x/", "v1/rpc/x", "/v2/rpc/x", "/v1//rpc/x",
          "/v1/leaderboard/b/owner/", "/v1/leaderboard//owner/u", "/v1/account/authenticate",
          "/v1/account/authenticate/device/", "/v1/rpc/a/b/c/d/e/f/g/h/i", "/v1/", "", "/"}) {
        std::vector<std::string> captures;
        bool known = true;
        EXPECT_EQ(FindRoute("POST", path, captures, known), nullptr) << path;
        EXPECT_EQ(FindRoute("GET", path, captures, known), nullptr) << path;
        EXPECT_FALSE(known) << path;
    }
}

}  // namespace
}  // namespace zidu::server

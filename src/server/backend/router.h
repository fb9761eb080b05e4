#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "server/backend/call.h"
#include "server/backend/declared_route.h"

namespace zidu::server {

class Store;
class Tokens;
class TitleData;
class Realtime;
class Fanout;
class Boards;
class Receipts;
class NewAccounts;
class StatisticsReads;
struct BackendSettings;

// What a route may use. Each call runs on a worker thread: everything here is safe to share.
struct Backend {
    Store& store;
    const Tokens& tokens;
    const BackendSettings& settings;
    const TitleData& titleData;
    Realtime& realtime;  // the sockets of this process
    Fanout& fanout;      // the sockets of every process
    Boards& boards;
    const Receipts& receipts;
    NewAccounts& newAccounts;          // written a batch at a time
    StatisticsReads& statisticsReads;  // read a batch at a time
};

// Reads the request as declared, checks the rights, runs one transaction and writes the answer
// as declared.
using Answering = std::string (*)(Backend& backend, Call& call);

// One call, made by RouteOf: its method, its path, whose "{}" segments are captured, and whether
// it needs a session.
struct Route {
    std::string_view method;
    std::string_view pattern;
    bool needsSession;
    Answering answer;
    // Whether the call reads or writes the store; a call that does not is answered at once on
    // the network thread, with no hop to a worker. None: it always does.
    bool (*usesStore)(const Backend& backend, const Call& call) = nullptr;
    // Whether the call's work is queued and answered later from a worker: it begins on the network
    // thread, waits for nothing, and takes its answer with `Call::Later()`. None: it never is.
    bool (*beginsOnNetwork)(const Call& call) = nullptr;
};

// For the routes whose every call begins on the network thread.
constexpr bool Always(const Call& /*call*/) { return true; }

// A route of the call that `Request` declares, which reads the request and writes the answer as
// declared itself.
template <api::Call Request>
constexpr Route RouteAnsweredBy(Answering answer,
                                bool (*usesStore)(const Backend&, const Call&) = nullptr,
                                bool (*beginsOnNetwork)(const Call&) = nullptr) {
    return {.method = api::NameOf(Request::kCall.method),
            .pattern = Request::kCall.path,
            .needsSession = Request::kCall.signedIn,
            .answer = answer,
            .usesStore = usesStore,
            .beginsOnNetwork = beginsOnNetwork};
}

// The usual route: the request read and the answer written as declared, around `handle`.
template <api::Call Request, Handler<Request> handle>
constexpr Route RouteOf(bool (*usesStore)(const Backend&, const Call&) = nullptr,
                        bool (*beginsOnNetwork)(const Call&) = nullptr) {
    return RouteAnsweredBy<Request>(declared::Answer<Request, handle>, usesStore, beginsOnNetwork);
}

// A kind of socket message that is answered as a call is: the message's body is the call's body,
// and the socket's user is the call's.
struct SocketRoute {
    std::string_view kind;
    Answering answer;
};

template <api::SocketCall Request, Handler<Request> handle>
constexpr SocketRoute SocketRouteOf() {
    return {.kind = Request::kCall.kind, .answer = declared::Answer<Request, handle>};
}

// Each folder of the backend lists its routes.
std::span<const Route> AccountRoutes();
std::span<const Route> StorageRoutes();
std::span<const Route> FunctionRoutes();
std::span<const Route> BoardRoutes();
std::span<const Route> GroupRoutes();
std::span<const Route> ChatRoutes();
std::span<const Route> PurchaseRoutes();
std::span<const Route> AnalyticsRoutes();
std::span<const SocketRoute> ChatSocketRoutes();

// All of them, for the service to register.
std::vector<SocketRoute> SocketRoutes();

// The route for a method and a path, with the captures of its "{}" segments.
const Route* FindRoute(std::string_view method, std::string_view path,
                       std::vector<std::string>& captures, bool& pathKnown);

}  // namespace zidu::server

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/backend/contract.h"

namespace zidu::server {

// An HTTP request under /v1/, as read by the network layer.
struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    // The path, without the query, and the Authorization header are views of the caller's own
    // request: the service reads them only while it routes the call and checks its session, and
    // the call does not keep them.
    std::string_view path;
    std::map<std::string, std::string, std::less<>> query;
    std::string_view authorization;
    std::string serverKey;  // the server key header
    std::string body;
    std::string address;  // the caller's, for allowances
};

struct HttpResponse {
    int status = 200;
    std::string body;  // JSON
};

// A refusal, which goes out as {"error": message, "code": code} with the code's status. Its message
// may be shown to the player, so it never holds what the server keeps to itself.
using ApiError = api::Refusal;

HttpResponse ErrorResponse(api::Code code, std::string_view message);

using Json = nlohmann::json;

// A request target, "/v1/user?ids=a,b", as its path and its query.
struct Target {
    std::string_view path;
    std::string_view query;
};
Target SplitTarget(std::string_view target);
// "a=1&b=x%20y" as its names and values, percent-decoded. A malformed escape stays as it is.
std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query);
// The token of an Authorization header, or "".
std::string_view BearerToken(std::string_view authorization);

class Link;

// One socket, told from a later one that took its place.
struct SocketRef {
    const Link* link = nullptr;
    std::uint64_t serial = 0;
};

// How a call that waits for work shared with other calls, such as a batch of new accounts or of
// board writes, is answered without holding a worker: called once, on any thread, with the
// answer's text or the error that refuses the call.
using Finish = std::function<void(std::exception_ptr error, std::string answer)>;

// A route's view of one call: the request, its path's captures, and the session's user once the
// router has checked it.
struct Call {
    const HttpRequest request;
    std::vector<std::string> captures;
    std::string userId;
    std::int64_t nowMs = 0;
    // The socket that sent it, for the kinds of socket message that routes answer.
    SocketRef socket;
    // Run on the network thread once the answer is out: pushes to sockets, for instance.
    std::vector<std::function<void()>> then;

    // Takes the answer out of the route's return, which is then ignored: the route returns at once
    // and throws nothing after this. Only on a worker, or in a route that begins on the network
    // thread.
    Finish Later();
    // Given by the service to the routes that it runs on a worker.
    Finish finish;

    // The body as a JSON object. Throws ApiError when it is not one.
    Json Body() const;
};

// A JSON text that a caller gave, or a discarded value when it is not one. Throws ApiError when
// it holds a whole number beyond ±api::kMaxWholeNumber, anywhere: read as a signed number, a larger
// one would wrap, and stored as it is, another reader would round it.
Json ReadJson(std::string_view text);
// The value when it is a whole number within ±api::kMaxWholeNumber.
std::optional<std::int64_t> WholeNumber(const Json& value);

// A text member of a server function's payload or a socket message: refused when it is not a
// string or too long, or when it is missing and `required`; "" when it may be missing.
std::string TextField(const Json& object, std::string_view name, size_t maxBytes,
                      bool required = true);
// The same, for a text that is only looked at: a piece of `object`, or "".
std::string_view CheckedTextField(const Json& object, std::string_view name, size_t maxBytes,
                                  bool required = true);
// The same rule for a member read another way: `given` unless it is missing or null, with its
// text when it is a string.
std::string TextMember(std::string_view name, bool given, std::optional<std::string_view> text,
                       size_t maxBytes, bool required);
// The same, for a text that is only looked at: `text` itself, or "".
std::string_view CheckedText(std::string_view name, bool given,
                             std::optional<std::string_view> text, size_t maxBytes, bool required);

}  // namespace zidu::server

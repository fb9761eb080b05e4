#pragma once

#include <boost/beast/core/error.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What a connection decides of a request and its answer on its own, with no socket.
namespace zidu::server {

// The status that answers a request that could not be read; none for a client that went away
// mid-request, or whose socket failed, which hears nothing.
std::optional<boost::beast::http::status> RefusalOf(boost::beast::error_code error);

// What a connection reads of each request's header fields, found in one pass over them: a
// lookup of the fields' own compares names a letter at a time down a tree.
struct RequestHead {
    // The first of each, as a lookup finds it; pieces of the request's own fields.
    std::string_view authorization;
    std::string_view serverKey;
    bool keepAlive = false;
    // Not what the parser lets through but no client of this server sends: another version,
    // which may not mean what HTTP/1.1 means, or two lengths, which two readers may take
    // differently.
    bool plain = false;
};

template <class Fields>
RequestHead ReadHead(
    const boost::beast::http::request<boost::beast::http::string_body, Fields>& request,
    std::string_view serverKeyName) {
    namespace http = boost::beast::http;
    RequestHead head;
    const typename Fields::value_type* connection = nullptr;
    bool hasAuthorization = false;
    bool hasServerKey = false;
    int lengths = 0;
    for (const auto& field : request) {
        switch (field.name()) {
            case http::field::authorization:
                if (!std::exchange(hasAuthorization, true)) {
                    head.authorization = field.value();
                }
                break;
            case http::field::connection: connection = connection ? connection : &field; break;
            case http::field::content_length: ++lengths; break;
            case http::field::unknown:
                if (!hasServerKey && boost::beast::iequals(field.name_string(), serverKeyName)) {
                    hasServerKey = true;
                    head.serverKey = field.value();
                }
                break;
            default: break;
        }
    }
    // As the message itself tells it: by the first Connection field.
    if (request.version() < 11) {
        head.keepAlive = connection && http::token_list{connection->value()}.exists("keep-alive");
    } else {
        head.keepAlive = !connection || !http::token_list{connection->value()}.exists("close");
    }
    head.plain = (request.version() == 10 || request.version() == 11) && lengths <= 1;
    return head;
}

// The head of a backend call's answer, into `out`: a JSON body of `bodyBytes`, never cached,
// and the connection closed after it unless it is kept.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive);

}  // namespace zidu::server

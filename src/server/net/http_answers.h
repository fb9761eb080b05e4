#pragma once

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <optional>
#include <string>

// What a connection decides of a request and its answer on its own, with no socket.
namespace zidu::server {

// The status that answers a request that could not be read; none for a client that went away
// mid-request, or whose socket failed, which hears nothing.
std::optional<boost::beast::http::status> RefusalOf(boost::beast::error_code error);

// What the parser lets through but no client of this server sends: another version, which may
// not mean what HTTP/1.1 means, or two lengths, which two readers may take differently.
template <class Fields>
bool IsPlainRequest(
    const boost::beast::http::request<boost::beast::http::string_body, Fields>& request) {
    return (request.version() == 10 || request.version() == 11) &&
           request.count(boost::beast::http::field::content_length) <= 1;
}

// The head of a backend call's answer, into `out`: a JSON body of `bodyBytes`, never cached,
// and the connection closed after it unless it is kept.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive);

}  // namespace zidu::server

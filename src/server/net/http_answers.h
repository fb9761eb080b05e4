#pragma once

#include <array>
#include <boost/asio/ip/address.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/version.hpp>
#include <boost/beast/websocket/detail/hybi13.hpp>
#include <boost/beast/websocket/error.hpp>
#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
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

// Of a request as the library's message gives it, or as a connection's reader keeps it.
template <class Request>
RequestHead ReadHead(const Request& request, std::string_view serverKeyName) {
    namespace http = boost::beast::http;
    RequestHead head;
    const std::remove_cvref_t<decltype(*request.begin())>* connection = nullptr;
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

// Whether the request asks for a WebSocket, as the library tells it: by the first Connection and
// Upgrade fields.
template <class Request>
bool IsUpgrade(const Request& request) {
    namespace http = boost::beast::http;
    return request.version() >= 11 && request.method() == http::verb::get &&
           http::token_list{request[http::field::connection]}.exists("upgrade") &&
           http::token_list{request[http::field::upgrade]}.exists("websocket");
}

// The reason that the library's handshake refuses an upgrade for, as it checks them in turn; none
// for one that it accepts, whose key it gives. The fields that it reads are the first of each,
// found in one pass.
template <class Request>
std::optional<boost::beast::websocket::error> HandshakeRefusal(const Request& request,
                                                               std::string_view& acceptedKey) {
    namespace http = boost::beast::http;
    using Refusal = boost::beast::websocket::error;
    bool host = false;
    std::optional<std::string_view> connection;
    std::optional<std::string_view> upgrade;
    std::optional<std::string_view> key;
    std::optional<std::string_view> version;
    const auto first = [](std::optional<std::string_view>& found, std::string_view value) {
        found = found ? found : value;
    };
    for (const auto& field : request) {
        switch (field.name()) {
            case http::field::host: host = true; break;
            case http::field::connection: first(connection, field.value()); break;
            case http::field::upgrade: first(upgrade, field.value()); break;
            case http::field::sec_websocket_key: first(key, field.value()); break;
            case http::field::sec_websocket_version: first(version, field.value()); break;
            default: break;
        }
    }
    const std::pair<bool, Refusal> checks[] = {
        {request.version() == 11, Refusal::bad_http_version},
        {request.method() == http::verb::get, Refusal::bad_method},
        {host, Refusal::no_host},
        {connection.has_value(), Refusal::no_connection},
        {connection && http::token_list{*connection}.exists("upgrade"),
         Refusal::no_connection_upgrade},
        {upgrade.has_value(), Refusal::no_upgrade},
        {upgrade && http::token_list{*upgrade}.exists("websocket"), Refusal::no_upgrade_websocket},
        {key.has_value(), Refusal::no_sec_key},
        {key && key->size() <= boost::beast::websocket::detail::sec_ws_key_type::static_capacity,
         Refusal::bad_sec_key},
        {version.has_value(), Refusal::no_sec_version},
        {version == "13", Refusal::bad_sec_version},
    };
    for (const auto& [passes, refusal] : checks) {
        if (!passes) {
            return refusal;
        }
    }
    acceptedKey = *key;
    return std::nullopt;
}

// Writes into `out` the answer to an upgrade, byte for byte as the library's handshake writes it,
// and gives the error that the library's handshake ends with: none when the socket opens.
template <class Request>
boost::beast::error_code WriteHandshakeAnswer(std::string& out, const Request& request) {
    namespace http = boost::beast::http;
    namespace websocket = boost::beast::websocket;
    std::string_view key;
    const auto refusal = HandshakeRefusal(request, key);
    if (!refusal) {
        websocket::detail::sec_ws_accept_type accept;
        websocket::detail::make_sec_ws_accept(accept, key);
        constexpr std::string_view kHead =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
            "upgrade\r\nSec-WebSocket-Accept: ";
        constexpr std::string_view kTail = "\r\nServer: " BOOST_BEAST_VERSION_STRING "\r\n\r\n";
        // Grown once, to the whole answer.
        out.reserve(out.size() + kHead.size() + accept.size() + kTail.size());
        out += kHead;
        out.append(accept.data(), accept.size());
        out += kTail;
        return {};
    }
    // Rare, so written as the library builds it, by its own writer.
    const boost::beast::error_code error = *refusal;
    http::response<http::string_body> answer;
    answer.version(request.version());
    if (*refusal == websocket::error::bad_sec_version) {
        answer.result(http::status::upgrade_required);
        answer.set(http::field::sec_websocket_version, "13");
    } else {
        answer.result(http::status::bad_request);
    }
    answer.body() = error.message();
    answer.prepare_payload();
    answer.set(http::field::server, BOOST_BEAST_VERSION_STRING);
    std::ostringstream text;
    text << answer;
    out += std::move(text).str();
    return error;
}

// The caller's address as the library writes it. A v4 one, every caller's on a v4 listener, is
// written here: the library's goes through the system's formatting and a copy.
inline std::string AddressTextOf(const boost::asio::ip::address& address) {
    if (!address.is_v4()) {
        return address.to_string();
    }
    // Four numbers and their dots, the last dot dropped: at most 15 characters, which a string
    // holds without an allocation.
    std::array<char, 4 * 4> text{};
    char* at = text.data();
    for (const unsigned char byte : address.to_v4().to_bytes()) {
        at = std::to_chars(at, text.data() + text.size(), byte).ptr;
        *at++ = '.';
    }
    return {text.data(), static_cast<size_t>(at - text.data()) - 1};
}

// The head of a backend call's answer, into `out`: a JSON body of `bodyBytes`, never cached,
// and the connection closed after it unless it is kept.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive);

}  // namespace zidu::server

#pragma once

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/version.hpp>
#include <boost/beast/websocket/detail/hybi13.hpp>
#include <charconv>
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

// Writes into `out` the answer that opens a WebSocket, byte for byte as the library's handshake
// writes it, for an upgrade that the handshake would accept; false for any other, which the
// handshake refuses in its own words. The fields that it reads are the first of each, found in
// one pass.
template <class Fields>
bool WriteOpeningAnswer(
    std::string& out,
    const boost::beast::http::request<boost::beast::http::string_body, Fields>& request) {
    namespace http = boost::beast::http;
    namespace websocket = boost::beast::websocket;
    if (request.version() != 11 || request.method() != http::verb::get) {
        return false;
    }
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
    if (!host || !connection || !http::token_list{*connection}.exists("upgrade") || !upgrade ||
        !http::token_list{*upgrade}.exists("websocket") || !key ||
        key->size() > websocket::detail::sec_ws_key_type::static_capacity || !version ||
        *version != "13") {
        return false;
    }
    websocket::detail::sec_ws_accept_type accept;
    websocket::detail::make_sec_ws_accept(accept, *key);
    out +=
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
        "upgrade\r\nSec-WebSocket-Accept: ";
    out.append(accept.data(), accept.size());
    out += "\r\nServer: " BOOST_BEAST_VERSION_STRING "\r\n\r\n";
    return true;
}

// The caller's address as the library writes it. A v4 one, every caller's on a v4 listener, is
// written here: the library's goes through the system's formatting and a copy.
inline std::string AddressTextOf(const boost::asio::ip::address& address) {
    if (!address.is_v4()) {
        return address.to_string();
    }
    std::string text(4 * 4, '\0');
    char* at = text.data();
    for (const unsigned char byte : address.to_v4().to_bytes()) {
        at = std::to_chars(at, text.data() + text.size(), byte).ptr;
        *at++ = '.';
    }
    text.resize(static_cast<size_t>(at - text.data()) - 1);
    return text;
}

// The head of a backend call's answer, into `out`: a JSON body of `bodyBytes`, never cached,
// and the connection closed after it unless it is kept.
void WriteAnswerHead(std::string& out, int status, size_t bodyBytes, bool keepAlive);

}  // namespace zidu::server

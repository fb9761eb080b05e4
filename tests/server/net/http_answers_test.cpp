/*
 * Checks the server's own HTTP helpers against Boost.Beast and Boost.Asio: each test builds an
 * input, gives it to the helper and to the library, and expects equal results. Request heads and
 * handshakes are also held to a table of expected values, which would catch a change that both
 * sides followed. Requests are built in memory, and the library's handshake runs over a pair of
 * connected test streams, so no socket is opened.
 */
#include "server/net/http_answers.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zidu::server {
namespace {

namespace http = boost::beast::http;

// What a request's head holds, copied out of the message that it points into.
struct Found {
    bool keepAlive;
    bool plain;
    std::string authorization;
    std::string serverKey;
};

// A request's head, the same as the message's own lookups find.
Found HeadOf(unsigned version, const std::vector<std::pair<std::string, std::string>>& fields) {
    http::request<http::string_body> message{http::verb::get, "/", version};
    for (const auto& [name, value] : fields) {
        // insert adds a field beside one of the same name, where set would replace it; the cases
        // with repeated fields depend on that.
        message.insert(name, value);
    }
    const RequestHead head = ReadHead(message, "X-Key");
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
    // return.
    EXPECT_EQ(head.keepAlive, message.keep_alive());
    EXPECT_EQ(head.authorization, message[http::field::authorization]);
    EXPECT_EQ(head.serverKey, message["X-Key"]);
    return {.keepAlive = head.keepAlive,
            .plain = head.plain,
            .authorization = std::string(head.authorization),
            .serverKey = std::string(head.serverKey)};
}

TEST(ReadHeadTest, FindsWhatTheFieldsOwnLookupsFind) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields;
        unsigned version = 11;
        // No default, so a case that leaves it out expects false.
        bool keepAlive;
        // False in two of the cases: version 20, and a Content-Length given twice. Repeated
        // Connection, Authorization or key fields leave it true.
        bool plain = true;
        // Empty where the case has no such field, as the library's lookup gives an empty text for
        // a missing one.
        std::string_view authorization;
        std::string_view serverKey;
    };
    // HTTP/1.1 stays open unless told to close and HTTP/1.0 closes unless told to keep alive, so
    // no fields at all expects true for version 11 and false for 10. Names match in any letter
    // case and the first of several wins: "x-key: one" before "X-KEY: two" gives "one", while
    // "X-Keys" is another name.
    for (const Case& each : {
             Case{.fields = {}, .keepAlive = true},
             Case{.fields = {{"Connection", "Close"}}, .keepAlive = false},
             Case{.fields = {{"Connection", "upgrade, close"}}, .keepAlive = false},
             // The first Connection field is the message's.
             Case{.fields = {{"Connection", "keep-alive"}, {"Connection", "close"}},
             .keepAlive = true},
             Case{.fields = {}, .version = 10, .keepAlive = false},
             Case{.fields = {{"Connection", "Keep-Alive"}}, .version = 10, .keepAlive = true},
             Case{.fields = {}, .version = 20, .keepAlive = true, .plain = false},
             Case{.fields = {{"Content-Length", "0"}, {"Content-Length", "0"}},
             .keepAlive = true,
             .plain = false},
             Case{.fields = {{"authorization", "Bearer a"},
                             {"Authorization", "Bearer b"},
                             {"x-key", "one"},
                             {"X-KEY", "two"},
                             {"X-Keys", "no"}},
             .keepAlive = true,
             .authorization = "Bearer a",
             .serverKey = "one"},
         }) {
        // Names the case in failures inside HeadOf as well, whose lines are the same for each
        // case.
        SCOPED_TRACE(testing::Message()
                     << "version " << each.version << ", " << each.fields.size() << " fields");
        const Found head = HeadOf(each.version, each.fields);
        EXPECT_EQ(head.keepAlive, each.keepAlive);
        EXPECT_EQ(head.plain, each.plain);
        EXPECT_EQ(head.authorization, each.authorization);
        EXPECT_EQ(head.serverKey, each.serverKey);
    }
}

TEST(IsUpgradeTest, TellsWhatTheLibraryTells) {
    // No expected answer stands in the table, as the library gives it below. The cases vary the
    // version, the method, a missing Upgrade field, a repeated Connection field, tokens within a
    // list and letter case.
    for (const auto& [version, method, fields] : std::vector<
             std::tuple<unsigned, http::verb, std::vector<std::pair<std::string, std::string>>>>{
             {11, http::verb::get, {{"Connection", "Upgrade"}, {"Upgrade", "websocket"}}},
             {11,
              http::verb::get,
              {{"Connection", "keep-alive, upgrade"}, {"Upgrade", "WebSocket"}}},
             {10, http::verb::get, {{"Connection", "upgrade"}, {"Upgrade", "websocket"}}},
             {11, http::verb::post, {{"Connection", "upgrade"}, {"Upgrade", "websocket"}}},
             {11, http::verb::get, {{"Connection", "upgrade"}}},
             {11,
              http::verb::get,
              {{"Connection", "close"}, {"Connection", "upgrade"}, {"Upgrade", "websocket"}}},
             {11, http::verb::get, {{"Upgrade", "h2c, websocket"}, {"connection", "Upgrade"}}},
         }) {
        http::request<http::string_body> message{method, "/", version};
        for (const auto& [name, value] : fields) {
            message.insert(name, value);
        }
        EXPECT_EQ(IsUpgrade(message), boost::beast::websocket::is_upgrade(message))
            << version << " " << message.method_string() << " " << fields.size();
    }
}

TEST(AddressTextTest, IsTheLibrarys) {
    // Dotted addresses from the shortest, 7 characters, to the longest, 15, then IPv6 with its
    // zeros shortened and an IPv4 address mapped into IPv6.
    for (const std::string_view text :
         {"0.0.0.0", "127.0.0.1", "10.200.3.45", "255.255.255.255", "::1", "::ffff:10.0.0.1"}) {
        const auto address = boost::asio::ip::make_address(text);
        EXPECT_EQ(AddressTextOf(address), address.to_string());
    }
}

// What the library's own handshake writes for `request`, and the error that it ends with.
std::pair<std::string, boost::beast::error_code> LibraryAnswer(
    const http::request<http::string_body>& request) {
    boost::asio::io_context io;
    boost::beast::test::stream local(io);
    boost::beast::test::stream remote(io);
    // What `local` writes from here on lands in the buffer of `remote`.
    local.connect(remote);
    // Holds the stream by reference, so `local` must outlive it.
    boost::beast::websocket::stream<boost::beast::test::stream&> socket(local);
    boost::beast::error_code error;
    // For a refused request this still writes an HTTP answer and then sets `error`, so both
    // outcomes can be compared.
    socket.accept(request, error);
    // remote.str() is a view of the stream's buffer, hence the copy before the stream goes.
    return {std::string(remote.str()), error};
}

TEST(HandshakeAnswerTest, IsTheLibrarysWithItsError) {
    const std::vector<std::pair<std::string, std::string>> opening = {
        {"Host", "x"},
        {"Upgrade", "websocket"},
        {"Connection", "Upgrade"},
        {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="},
        {"Sec-WebSocket-Version", "13"}};
    struct Case {
        std::string_view what;
        std::vector<std::pair<std::string, std::string>> fields;
        bool opens;
        http::verb method = http::verb::get;
        unsigned version = 11;
    };
    const auto with = [&](std::string_view name, std::string_view value) {
        auto fields = opening;
        for (auto& [have, given] : fields) {
            // A name that `opening` lacks changes nothing, so a misspelt one would leave a plain
            // opening.
            if (boost::beast::iequals(have, name)) {
                given = value;
            }
        }
        return fields;
    };
    const auto without = [&](std::string_view name) {
        auto fields = opening;
        // Compares the exact spelling, unlike `with`, so the name must be written as in `opening`.
        std::erase_if(fields, [&](const auto& field) { return field.first == name; });
        return fields;
    };
    // The second version, 8, would be refused and the second key would give another accept value,
    // so the case passes only if the first of each counts.
    auto twice = opening;
    twice.emplace_back("Sec-WebSocket-Key", "AAAAAAAAAAAAAAAAAAAAAA==");
    twice.emplace_back("Sec-WebSocket-Version", "8");
    // A key of 24 characters opens and one of 25 does not, which puts the limit between them.
    for (const Case& each : {
             Case{.what = "a plain opening", .fields = opening, .opens = true},
             Case{.what = "tokens among others",
             .fields = with("Connection", "keep-alive, UPGRADE"),
             .opens = true},
             Case{.what = "the first of each", .fields = twice, .opens = true},
             Case{.what = "the longest key",
             .fields = with("Sec-WebSocket-Key", std::string(24, 'k')),
             .opens = true},
             Case{.what = "a key too long",
             .fields = with("Sec-WebSocket-Key", std::string(25, 'k')),
             .opens = false},
             Case{.what = "another version",
             .fields = with("Sec-WebSocket-Version", "12"),
             .opens = false},
             Case{.what = "no version", .fields = without("Sec-WebSocket-Version"), .opens = false},
             Case{.what = "no host", .fields = without("Host"), .opens = false},
             Case{.what = "no key", .fields = without("Sec-WebSocket-Key"), .opens = false},
             Case{.what = "no upgrade", .fields = without("Upgrade"), .opens = false},
             Case{.what = "another upgrade", .fields = with("Upgrade", "h2c"), .opens = false},
             Case{.what = "no connection", .fields = without("Connection"), .opens = false},
             Case{.what = "kept, not upgraded",
             .fields = with("Connection", "keep-alive"),
             .opens = false},
             Case{.what = "a post", .fields = opening, .opens = false, .method = http::verb::post},
             Case{.what = "HTTP/1.0", .fields = opening, .opens = false, .version = 10},
         }) {
        SCOPED_TRACE(each.what);
        http::request<http::string_body> request{each.method, "/", each.version};
        for (const auto& [name, value] : each.fields) {
            request.insert(name, value);
        }
        const auto [library, libraryError] = LibraryAnswer(request);
        // Text already in the buffer must stay: the answer is appended to it.
        std::string ours = "kept ";
        const boost::beast::error_code error = WriteHandshakeAnswer(ours, request);
        EXPECT_EQ(ours, "kept " + library);
        EXPECT_EQ(error, libraryError);
        // No error means that the handshake opens. As the lines above hold both sides equal, this
        // holds the library to the table too.
        EXPECT_EQ(!error, each.opens) << error.message();
    }
}

}  // namespace
}  // namespace zidu::server

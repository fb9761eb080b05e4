#include "server/net/http_answers.h"

#include <gtest/gtest.h>

#include <boost/beast/http/parser.hpp>

namespace zidu::server {
namespace {

namespace http = boost::beast::http;

// A request's head as the parser reads it from its text, the same as the message's own lookups.
RequestHead HeadOf(const std::string& text) {
    http::request_parser<http::string_body> parser;
    boost::beast::error_code error;
    parser.eager(true);
    parser.put(boost::asio::buffer(text), error);
    EXPECT_FALSE(error) << text;
    const auto& message = parser.get();
    const RequestHead head = ReadHead(message, "X-Key");
    EXPECT_EQ(head.keepAlive, message.keep_alive()) << text;
    EXPECT_EQ(head.authorization, message[http::field::authorization]) << text;
    EXPECT_EQ(head.serverKey, message["X-Key"]) << text;
    return head;
}

TEST(ReadHeadTest, FindsWhatTheFieldsOwnLookupsFind) {
    struct Case {
        std::string fields;
        std::string_view version = "1.1";
        bool keepAlive;
        bool plain = true;
        std::string_view authorization = "";
        std::string_view serverKey = "";
    };
    for (const Case& each : {
             Case{.fields = "", .keepAlive = true},
             Case{.fields = "Connection: Close\r\n", .keepAlive = false},
             Case{.fields = "Connection: upgrade, close\r\n", .keepAlive = false},
             // The first Connection field is the message's.
             Case{.fields = "Connection: keep-alive\r\nConnection: close\r\n", .keepAlive = true},
             Case{.fields = "", .version = "1.0", .keepAlive = false},
             Case{.fields = "Connection: Keep-Alive\r\n", .version = "1.0", .keepAlive = true},
             Case{.fields = "Content-Length: 0\r\nContent-Length: 0\r\n",
             .keepAlive = true,
             .plain = false},
             Case{.fields = "authorization: Bearer a\r\nAuthorization: Bearer b\r\n"
                            "x-key: one\r\nX-KEY: two\r\nX-Keys: no\r\n",
             .keepAlive = true,
             .authorization = "Bearer a",
             .serverKey = "one"},
         }) {
        const std::string text =
            "GET / HTTP/" + std::string(each.version) + "\r\nHost: x\r\n" + each.fields + "\r\n";
        const RequestHead head = HeadOf(text);
        EXPECT_EQ(head.keepAlive, each.keepAlive) << text;
        EXPECT_EQ(head.plain, each.plain) << text;
        EXPECT_EQ(head.authorization, each.authorization) << text;
        EXPECT_EQ(head.serverKey, each.serverKey) << text;
    }
}

}  // namespace
}  // namespace zidu::server

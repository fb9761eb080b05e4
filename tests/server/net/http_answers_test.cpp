#include "server/net/http_answers.h"

#include <gtest/gtest.h>

#include <string>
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
        message.insert(name, value);
    }
    const RequestHead head = ReadHead(message, "X-Key");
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
        bool keepAlive;
        bool plain = true;
        std::string_view authorization;
        std::string_view serverKey;
    };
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
        SCOPED_TRACE(testing::Message()
                     << "version " << each.version << ", " << each.fields.size() << " fields");
        const Found head = HeadOf(each.version, each.fields);
        EXPECT_EQ(head.keepAlive, each.keepAlive);
        EXPECT_EQ(head.plain, each.plain);
        EXPECT_EQ(head.authorization, each.authorization);
        EXPECT_EQ(head.serverKey, each.serverKey);
    }
}

}  // namespace
}  // namespace zidu::server

#include "protocol/codec.h"

#include <gmock/gmock.h>

namespace zidu::wire {
namespace {

// Clients of every version read these texts, so they stay as they are byte for byte: keys in
// byte order, only what must be escaped escaped, and bad UTF-8 replaced rather than passed on.
TEST(CodecTest, TextsAreSpelledAsClientsReadThem) {
    Joined joined{
        .actor = 2, .created = true, .name = "r", .maxPlayers = 4, .open = false, .master = 1};
    joined.players.push_back({1, "u", false, {}});
    const std::pair<std::string, std::string> cases[] = {
        {Encode(Report(RoomChanged{{{"k", "a\"b\\c\n\x01\xc3\xa9"}, {"n", -5}}})),
         R"({"op":"roomChanged","properties":[["k","a\"b\\c\n\u0001)"
         "\xc3\xa9"
         R"("],["n",-5]]})"},
        {Encode(Report(Refused{"join", "no"})),
         R"({"op":"refused","reason":"no","request":"join"})"},
        {Encode(Report(joined)),
         R"({"actor":2,"created":true,"master":1,"maxPlayers":4,"name":"r","op":"joined","open":)"
         R"(false,"players":[{"actor":1,"inactive":false,"properties":[],"userId":"u"}],)"
         R"("properties":[]})"},
        {Encode(Request(Raise{1, "a\xff"})),
         "{\"code\":1,\"op\":\"raise\",\"text\":\"a\xef\xbf\xbd\"}"},
        {Encode(Report(Pong{0.1, 1700000000.5})),
         R"({"op":"pong","sent":0.1,"time":1700000000.5})"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

// A ping's time comes back to its sender in the answer, so it must be read exactly.
TEST(CodecTest, WhatIsReadIsWhatWasWritten) {
    const std::vector<Request> requests{Ping{0.1 + 0.2}, Ping{13264.514000000001},
                                        SetRoom{{{"k", "\xf0\x9f\x83\x8f"}, {"n", -7}}},
                                        Raise{3, std::string("\0\t", 2)}};
    std::string message = "[";
    for (const Request& request : requests) {
        message += (message.size() > 1 ? "," : "") + Encode(request);
    }
    const std::vector<Request> read = DecodeRequests(message + "]");
    ASSERT_EQ(read.size(), requests.size());
    EXPECT_EQ(std::get<Ping>(read[0]).sent, 0.1 + 0.2);
    EXPECT_EQ(std::get<Ping>(read[1]).sent, 13264.514000000001);
    EXPECT_EQ(std::get<SetRoom>(read[2]).properties, std::get<SetRoom>(requests[2]).properties);
    EXPECT_EQ(std::get<Raise>(read[3]).text, std::get<Raise>(requests[3]).text);
    EXPECT_TRUE(DecodeRequests("\xef\xbb\xbf[]").empty()) << "a byte order mark is allowed";
}

}  // namespace
}  // namespace zidu::wire

#include "protocol/backend/clans.h"

#include <gmock/gmock.h>

#include "protocol/backend/json.h"

namespace zidu::api {
namespace {

// The name that players see is what follows the game's prefix; a character beyond the basic
// plane counts twice, as the game's text fields count it.
TEST(ClansContractTest, AClanIsNamedAndDescribedWithinItsBounds) {
    const std::string emoji = "\xf0\x9f\xa6\x81";  // two UTF-16 units
    std::string persian;
    for (int letter = 0; letter < 250; ++letter) {
        persian += "\xd8\xb2";  // two bytes, one unit
    }
    const struct {
        std::string name, description;
        bool fits;
    } cases[] = {
        {"zidu_Lions", "we play", true},
        {"zidu_" + std::string(20, 'a'), std::string(250, 'd'), true},
        {"zidu_" + std::string(21, 'a'), "", false},
        {"zidu_" + std::string(18, 'a') + emoji, "", true},
        {"zidu_" + std::string(19, 'a') + emoji, "", false},
        {"zidu_Lions", std::string(251, 'd'), false},
        {"zidu_Lions", persian, true},
        {"zidu_Lions", persian + "d", false},
        {"", "", false},
        {"Lions", "", true},  // no prefix: all of it is shown
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FitsAClan(row.name, row.description), row.fits) << row.name;
    }
}

// What older games and servers spelled, kept: a leader's step names its one player in the query,
// the chat's join its channel's kind, and a message its members in the byte order of their names.
TEST(ClansContractTest, CallsAndMessagesAreSpelledAsBefore) {
    KickGroupUser kick;
    kick.groupId = "g/1";
    kick.userIds = {"u 2"};
    EXPECT_EQ(TargetOf(kick), "/v1/group/g%2F1/kick?user_ids=u%202");
    EXPECT_EQ(TargetOf(ListGroups{.name = "zidu_Li%"}), "/v1/group?name=zidu_Li%25&limit=10");
    EXPECT_EQ(BodyOf(JoinChannel{.target = "g"}),
              R"({"hidden":false,"persistence":true,"target":"g","type":3})");
    EXPECT_EQ(Encode(ChannelMessage{.channelId = "3.g",
                                    .content = R"({"message":"hi"})",
                                    .createTime = "2027-01-01T10:00:00Z",
                                    .groupId = "g",
                                    .messageId = "m",
                                    .senderId = "s",
                                    .username = "ana"}),
              R"({"channel_id":"3.g","code":0,"content":"{\"message\":\"hi\"}",)"
              R"("create_time":"2027-01-01T10:00:00Z","group_id":"g","message_id":"m",)"
              R"("persistent":true,"sender_id":"s","username":"ana"})");
}

TEST(ClansContractTest, AStepNamesExactlyOnePlayer) {
    for (const std::vector<std::string>& named :
         {std::vector<std::string>{}, {"a", "b"}, {std::string(65, 'u')}}) {
        PromoteGroupUser promote;
        promote.userIds = named;
        EXPECT_THROW(Check(promote), Refusal) << testing::PrintToString(named);
    }
    PromoteGroupUser read;
    ReadAddress(read, {"g"}, {{"user_ids", "a,b"}});
    EXPECT_THROW(Check(read), Refusal);
}

}  // namespace
}  // namespace zidu::api

#include <gmock/gmock.h>

#include "protocol/backend/analytics.h"
#include "protocol/backend/boards.h"
#include "protocol/backend/json.h"

namespace zidu::api {
namespace {

const BoardRecord kRecord{.expiryTime = "2027-01-04T00:00:00+00:00",
                          .leaderboardId = "zidu_weekly",
                          .ownerId = "u\"1",
                          .rank = 2,
                          .score = -12,
                          .subscore = 0,
                          .updateTime = "2027-01-01T10:00:00+00:00"};

// Games of every version read these texts: members in the byte order of their names, whole
// numbers of the boards as decimal text, and a part that the server kept encoded as it was kept.
TEST(ContractTest, AnswersAreSpelledAsGamesReadThem) {
    EXPECT_EQ(Encode(kRecord),
              R"({"expiry_time":"2027-01-04T00:00:00+00:00","leaderboard_id":"zidu_weekly",)"
              R"("owner_id":"u\"1","rank":"2","score":"-12","subscore":"0",)"
              R"("update_time":"2027-01-01T10:00:00+00:00"})");
    const BoardListing listing{.records = {{}, "[]"}, .serverTimeMs = 5};
    EXPECT_EQ(Encode(listing),
              R"({"expiry_time":"","owner_records":[],"records":[],"server_time_ms":5})");

    const auto read = Decode<BoardListing>(
        nlohmann::json::parse(R"({"records":[)" + Encode(kRecord) + R"(],"owner_records":[]})"));
    ASSERT_EQ(read.records.value.size(), 1U);
    EXPECT_EQ(Encode(read.records.value.front()), Encode(kRecord));
    EXPECT_EQ(read.serverTimeMs, std::nullopt);
}

TEST(ContractTest, AnAnswerThatIsNotAsDeclaredIsMalformed) {
    const char* const cases[] = {
        R"({"owner_records":[]})",                 // no records
        R"({"records":{}})",                       // not a list
        R"({"records":[],"server_time_ms":"5"})",  // a number as text where it is a number
        R"({"records":[],"server_time_ms":1.5})",
        // a decimal with more after it
        (R"({"records":[{"expiry_time":"","leaderboard_id":"b","owner_id":"o","rank":"1",)"
         R"("score":"12x"}]})"),
    };
    for (const char* text : cases) {
        EXPECT_THROW(Decode<BoardListing>(nlohmann::json::parse(text)), Malformed) << text;
    }
}

// A member of any JSON keeps the text that the library gives it, and a real number its shortest
// text; a member of any JSON is there or not, and null is not there.
TEST(ContractTest, AnyJsonKeepsItsTextAndRealNumbersReadAsNumbers) {
    const auto read = Decode<RecordedAnalytics>(
        nlohmann::json::parse(R"({"events":[{"seq":1,"kind":"event","name":"n","time_ms":2,)"
                              R"("parameters":[{"key":"t","double":4},{"long":3, "key":"w"}]}]})"));
    EXPECT_EQ(read.events.at(0).parameters.text,
              R"([{"double":4,"key":"t"},{"key":"w","long":3}])");
    EXPECT_EQ(Encode(DecodeText<AnalyticsParameter>(R"({"key":"t","double":4})")),
              R"({"double":4.0,"key":"t"})");
    for (const char* text : {R"({"key":"t","double":"4"})", R"({"key":"t","double":true})"}) {
        EXPECT_THROW(DecodeText<AnalyticsParameter>(text), Malformed) << text;
    }
    EXPECT_THROW(
        DecodeText<AnalyticsEvent>(R"({"kind":"event","name":"n","time_ms":2,"parameters":null})"),
        Malformed);
}

// Segments and parameters are escaped; a parameter left as the struct starts it is not sent.
TEST(ContractTest, ARequestGoesToItsPathWithItsQueryAndItsBody) {
    EXPECT_EQ(TargetOf(ListBoardRecordsAroundOwner{.boardId = "zidu_a b/c", .ownerId = "\xc3\xa9"}),
              "/v1/leaderboard/zidu_a%20b%2Fc/owner/%C3%A9?limit=10");
    EXPECT_EQ(TargetOf(ListBoardRecords{
                  .boardId = "b", .limit = 3, .expiry = 9, .ownerIds = {"x,y", "z"}}),
              "/v1/leaderboard/b?limit=3&expiry=9&owner_ids=x%2Cy,z");
    const WriteBoardRecord write{.boardId = "b", .score = 7};
    EXPECT_EQ(TargetOf(write), "/v1/leaderboard/b");
    EXPECT_EQ(BodyOf(write), R"({"score":7,"subscore":0})");
    EXPECT_EQ(BodyOf(ListBoardRecords{.boardId = "b"}), "");

    ListBoardRecords read;
    ReadAddress(read, {"b"}, {{"limit", "3"}, {"owner_ids", "x,,z"}});
    EXPECT_EQ(read.limit, 3);
    EXPECT_EQ(read.expiry, 0);
    EXPECT_THAT(read.ownerIds, testing::ElementsAre("x", "z"));
}

// The game refuses before it sends what the server would refuse, in the server's words.
TEST(ContractTest, BoundsRefuseAtEitherEndInTheSameWords) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { Check(ListBoardRecords{.limit = 0}); },
         R"("limit" must be a whole number from 1 to 100)"},
        {[] { Check(ListBoardRecords{.ownerIds = std::vector<std::string>(101, "o")}); },
         R"("owner_ids" must list 0 to 100 entries)"},
        {[] { Check(ListBoardRecords{.ownerIds = {std::string(129, 'o')}}); },
         R"("owner_ids" must list 0 to 100 entries)"},
        {[] { Check(WriteBoardRecord{.score = kMaxBoardScore + 1}); },
         R"("score" must be from -9007199254740992 to 9007199254740992)"},
        {[] {
             WriteBoardRecord write;
             ReadBody(write, nlohmann::json::parse(R"({"subscore":1})"));
         },
         R"("score" is missing)"},
        {[] {
             WriteBoardRecord write;
             ReadBody(write, nlohmann::json::parse(R"({"score":"1"})"));
         },
         R"("score" must be a whole number)"},
        {[] {
             ListBoardRecords read;
             ReadAddress(read, {"b"}, {{"limit", "ten"}});
         },
         R"("limit" must be a whole number from 1 to 100)"},
    };
    for (const auto& [refused, message] : cases) {
        try {
            refused();
            ADD_FAILURE() << "not refused: " << message;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.what(), message);
            EXPECT_EQ(refusal.code, Code::kInvalidArgument);
        }
    }
}

}  // namespace
}  // namespace zidu::api

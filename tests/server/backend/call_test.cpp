#include "server/backend/call.h"

#include <gtest/gtest.h>

#include <random>

namespace zidu::server {
namespace {

// A JSON text reads as the full parser reads it, whether or not it takes the quick way of flat
// objects of strings and booleans: the same value, or none when it is not JSON.
void ExpectReadAsParsed(std::string_view text) {
    const Json read = ReadJson(text);
    const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    ASSERT_EQ(read.is_discarded(), parsed.is_discarded()) << text;
    if (!parsed.is_discarded()) {
        ASSERT_EQ(read, parsed) << text;
        ASSERT_EQ(read.dump(), parsed.dump()) << text;
    }
}

TEST(ReadJsonTest, ReadsFlatObjectsAsTheParserDoes) {
    for (const std::string_view text : {
             R"({"payload":"{\"gameId\":\"zidu\",\"userId\":\"u-1\"}"})",
             R"( {"id" : "device-12345678", "create":true,"quiet":false} )",
             R"({"a":"\\ \/ \b \f \n \r \t"})",
             R"({"a\"b":"x"})",
             "{}",
             R"({"a":"x","a":"y"})",  // the last is kept
             R"({"a":"\u00e9"})",
             "{\"a\":\"\xc3\xa9\"}",
             R"({"a":true,"n":1})",
             R"({"a":null})",
             // Not JSON.
             R"({"a":"x",})",
             R"({"a":"\q"})",
             R"({"a":truex})",
             R"({"a":"x"} {})",
             "{\"a\":\"\x01\"}",
             "{\"a\":\"\xff\"}",
             R"({"a":"x)",
             R"({"a" "x"})",
         }) {
        ExpectReadAsParsed(text);
    }
}

// Whatever ends a run of text, a quote, an escape, a control or a byte beyond ASCII, is found at
// any place in it, in a text read in place and in one decoded after an escape.
TEST(ReadJsonTest, FindsWhatEndsATextWhereverItLies) {
    for (const std::string_view before : {"", "\\t"}) {
        for (const std::string_view ending :
             {"\"", "\\n", "\\\"", "\x01", "\x1f", "\x7f", "\xff", "\xc3\xa9", " ", "~"}) {
            for (size_t at = 0; at <= 17; ++at) {
                std::string run = std::string(before) + std::string(20, 'x');
                run.insert(before.size() + at, ending);
                std::string text = R"({"a":")";
                text.append(run).append(R"(",")").append(run).append(R"(":"y"})");
                ExpectReadAsParsed(text);
            }
        }
    }
}

TEST(ReadJsonTest, AgreesWithTheParserOnTextsCloseToFlatObjects) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    const std::vector<std::string_view> pieces = {
        "{",  "}",    "\"",  "\"a\"",   "\"b\"", ":", ",",    " ", "true", "false",    "tru",
        "\\", "\\\"", "\\n", "\\u0041", "x",     "1", "null", "[", "]",    "\xc3\xa9", "\t"};
    for (int round = 0; round < 20000; ++round) {
        std::string text = random() % 2 == 0 ? R"({"a":"x")" : "{";
        const int count = static_cast<int>(random() % 10);
        for (int piece = 0; piece < count; ++piece) {
            text += pieces[random() % pieces.size()];
        }
        ExpectReadAsParsed(text);
        ExpectReadAsParsed(text + "}");
    }
}

}  // namespace
}  // namespace zidu::server

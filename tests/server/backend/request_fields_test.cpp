/*
 * Holds two quick readers of request bodies to what the full JSON parser makes of the same text.
 * ReadWholeNumbers may decline a body, so it is checked for being right whenever it accepts one,
 * while ReadJson must match the parser on every text tried, including those that are not JSON.
 * Each reader gets a table of chosen edge cases and then 20000 rounds of random texts pieced
 * together from fragments of JSON. The random tests print their seed when they fail.
 */
#include <gtest/gtest.h>

#include <random>

#include "server/backend/call.h"

namespace zidu::server {
namespace {

// The order matters: the value at each position of Values belongs to the name at the same position
// here.
constexpr std::string_view kNames[] = {"score", "subscore"};
using Values = std::array<std::optional<std::int64_t>, 2>;

// The outer optional says whether the quick reader took the body, the inner ones whether each
// field was in it. So "{}" gives two empty fields, while "[1]" gives no result at all.
std::optional<Values> Read(std::string_view body) {
    Values values{7, 7};  // stale values from an earlier read must not survive
    if (!ReadWholeNumbers(body, kNames, values)) {
        return std::nullopt;
    }
    return values;
}

TEST(ReadWholeNumbersTest, ReadsFlatObjectsOfWholeNumbersAndLeavesTheRestToTheDocument) {
    struct Case {
        std::string_view body;
        std::optional<Values> read;
    };
    // A successful read in which neither field was present, unlike nullopt, which means that the
    // body was declined.
    const Values none{};
    // The limit on length is a count of digits, not the range of the type: eighteen nines are
    // read, while a number of nineteen digits is declined though it would fit in 64 bits. A name
    // that isn't asked for is ignored if its value is a whole number, but an array there declines
    // the whole body. The escaped name spells "score" once decoded, so it has to be declined
    // rather than passed over as unknown.
    for (const auto& [body, read] : {
             Case{R"({"score":12})", Values{12, std::nullopt}},
             Case{R"( { "subscore" : -3 ,"score":0, "other": 5 } )", Values{0, -3}},
             Case{R"({"score":-0})", Values{0, std::nullopt}},
             Case{R"({"score":999999999999999999})", Values{999999999999999999, std::nullopt}},
             Case{"{}", none},
             Case{"\t{\r\n}\n", none},
             // Valid, but for the document to read.
             Case{R"({"score":1.0})", std::nullopt},
             Case{R"({"score":1e3})", std::nullopt},
             Case{R"({"score":"1"})", std::nullopt},
             Case{R"({"score":1234567890123456789})", std::nullopt},
             Case{R"({"score":1,"score":2})", std::nullopt},
             Case{R"({"sc\u006fre":1})", std::nullopt},
             Case{"{\"sc\xc3\xb6re\":1}", std::nullopt},
             Case{R"({"score":1,"tags":[]})", std::nullopt},
             Case{R"([1])", std::nullopt},
             // Not JSON at all.
             Case{"", std::nullopt},
             Case{R"({"score":01})", std::nullopt},
             Case{R"({"score":+1})", std::nullopt},
             Case{R"({"score":-})", std::nullopt},
             Case{R"({"score":1,})", std::nullopt},
             Case{R"({"score":1} x)", std::nullopt},
             Case{R"({"score":1)", std::nullopt},
             Case{R"({"score)", std::nullopt},
             Case{R"({score:1})", std::nullopt},
         }) {
        EXPECT_EQ(Read(body), read) << body;
    }
}

// Whatever it reads, the document reads the same: a flat object whose members are whole numbers,
// with the same values. Bodies are made of pieces that come close to the form and often miss it.
TEST(ReadWholeNumbersTest, AgreesWithTheDocumentOnWhatItReads) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    // Pieces also join into new tokens: "7" and "12" make 712, "0" and "7" make a number with a
    // leading zero, and digits after the largest 64-bit value overflow it.
    const std::vector<std::string> pieces = {"{",
                                             "}",
                                             "\"score\"",
                                             "\"subscore\"",
                                             "\"x\"",
                                             ":",
                                             ",",
                                             " ",
                                             "\n",
                                             "0",
                                             "7",
                                             "-",
                                             "12",
                                             "1.5",
                                             "e2",
                                             "\"",
                                             "\\",
                                             "[",
                                             "]",
                                             "null",
                                             "9223372036854775807",
                                             "00"};
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string body = "{";
        const int count = static_cast<int>(random() % 12);
        for (int piece = 0; piece < count; ++piece) {
            body += pieces[random() % pieces.size()];
        }
        // Pieces alone seldom make a valid body, so half the rounds start from the usual form: a
        // score from -1000 to 1000, and in half of those a subscore from 0 to 49. Two in three are
        // closed properly; the rest end in the random pieces, less their opening brace.
        if (random() % 2 == 0) {
            body = R"({"score":)" + std::to_string(static_cast<int>(random() % 2001) - 1000) +
                   (random() % 2 == 0 ? "" : R"(,"subscore":)" + std::to_string(random() % 50)) +
                   (random() % 3 == 0 ? body.substr(1) : "}");
        }
        const auto values = Read(body);
        // Declining is always allowed, so nothing is checked for such a body.
        if (!values) {
            continue;
        }
        ++read;
        // Without exceptions, text that isn't JSON parses to a discarded value, which is not an
        // object and so fails the next check.
        const Json document = Json::parse(body, nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(document.is_object()) << body;
        // Covers the members outside the two names as well: a body with 1.5 under "x" must not
        // have been accepted.
        for (const auto& [name, value] : document.items()) {
            ASSERT_TRUE(value.is_number_integer()) << body;
        }
        for (size_t at = 0; at < std::size(kNames); ++at) {
            const auto found = document.find(kNames[at]);
            // A name missing from the document must be an empty optional, not zero.
            ASSERT_EQ(
                found == document.end() ? std::nullopt : std::optional(found->get<std::int64_t>()),
                (*values)[at])
                << body;
        }
    }
    // Guards against a reader that declines everything, which would pass the loop unchecked. About
    // a third of the rounds, some 6600, are properly closed bodies of the usual form.
    EXPECT_GT(read, 1000);  // the usual form is among them
}

// A JSON text reads as the full parser reads it, whether or not it takes the quick way of flat
// objects of strings and booleans: the same value, or none when it is not JSON.
void ExpectReadAsParsed(std::string_view text) {
    const Json read = ReadJson(text);
    const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Compared first, because a discarded value has no content to compare. A failed ASSERT leaves
    // only this function, so the callers go on to their next text.
    ASSERT_EQ(read.is_discarded(), parsed.is_discarded()) << text;
    if (!parsed.is_discarded()) {
        ASSERT_EQ(read, parsed) << text;
        // Numbers of different types can compare equal, as 1 and 1.0 do, but they are written
        // differently.
        ASSERT_EQ(read.dump(), parsed.dump()) << text;
    }
}

TEST(ReadJsonTest, ReadsFlatObjectsAsTheParserDoes) {
    // No expected values are listed, since the parser decides each one. The number and the null
    // make objects that are flat but not of strings and booleans alone; the raw control character
    // and the byte 0xff are not allowed inside a JSON string.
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

TEST(ReadJsonTest, AgreesWithTheParserOnTextsCloseToFlatObjects) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    SCOPED_TRACE(testing::Message() << "replay with --gtest_random_seed=" << seed);
    std::mt19937 random(seed);
    const std::vector<std::string_view> pieces = {
        "{",  "}",    "\"",  "\"a\"",   "\"b\"", ":", ",",    " ", "true", "false",    "tru",
        "\\", "\\\"", "\\n", "\\u0041", "x",     "1", "null", "[", "]",    "\xc3\xa9", "\t"};
    for (int round = 0; round < 20000; ++round) {
        // Half the texts begin with a complete member, so that the pieces often land after a value
        // and not only where a name is due.
        std::string text = random() % 2 == 0 ? R"({"a":"x")" : "{";
        const int count = static_cast<int>(random() % 10);
        for (int piece = 0; piece < count; ++piece) {
            text += pieces[random() % pieces.size()];
        }
        // Each text is tried as it stands and closed. With no pieces added, the first form is an
        // object cut short and the second a valid one. Both outcomes are compared, so no count of
        // successful reads is needed here.
        ExpectReadAsParsed(text);
        ExpectReadAsParsed(text + "}");
    }
}

}  // namespace
}  // namespace zidu::server

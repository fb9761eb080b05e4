#include "protocol/backend/flat_json.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace zidu::api {
namespace {

constexpr std::string_view kNames[] = {"score", "subscore"};
using Values = std::array<std::optional<std::int64_t>, 2>;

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
    const Values none{};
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
        if (random() % 2 == 0) {
            body = R"({"score":)" + std::to_string(static_cast<int>(random() % 2001) - 1000) +
                   (random() % 2 == 0 ? "" : R"(,"subscore":)" + std::to_string(random() % 50)) +
                   (random() % 3 == 0 ? body.substr(1) : "}");
        }
        const auto values = Read(body);
        if (!values) {
            continue;
        }
        ++read;
        const auto document = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(document.is_object()) << body;
        for (const auto& [name, value] : document.items()) {
            ASSERT_TRUE(value.is_number_integer()) << body;
        }
        for (size_t at = 0; at < std::size(kNames); ++at) {
            const auto found = document.find(kNames[at]);
            ASSERT_EQ(
                found == document.end() ? std::nullopt : std::optional(found->get<std::int64_t>()),
                (*values)[at])
                << body;
        }
    }
    EXPECT_GT(read, 1000);  // the usual form is among them
}

}  // namespace
}  // namespace zidu::api

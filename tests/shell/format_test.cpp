/*
 * Table-driven checks of how numbers and durations turn into text. Each test walks a map from
 * input to expected string, so a failure prints the two texts and a new case is one more row. The
 * inputs sit at the points where the output changes form.
 */
#include <gtest/gtest.h>

#include <climits>

#include "shell/format/number_formatter.h"
#include "shell/format/zidu_utility.h"

namespace zidu {
namespace {

TEST(FormatTest, Numbers) {
    for (const auto& [number, text] : std::map<double, std::string>{{-5000, "-5000"},
                                                                    {999, "999"},
                                                                    {999.6, "1000"},
                                                                    {1000, "1.0K"},
                                                                    {1250, "1.3K"},
                                                                    {999'960, "1000.0K"},
                                                                    {2'500'000, "2.5M"},
                                                                    {1e9, "1.0B"}}) {
        EXPECT_EQ(NumberFormatter::FormatNumber(number), text);
    }
}

// INT64_MIN is here because its magnitude does not fit in an int64, so flipping the sign before
// grouping would overflow.
TEST(FormatTest, GroupedDigits) {
    for (const auto& [number, text] :
         std::map<std::int64_t, std::string>{{0, "0"},
                                             {999, "999"},
                                             {1000, "1,000"},
                                             {6532, "6,532"},
                                             {-5500, "-5,500"},
                                             {1'250'000, "1,250,000"},
                                             {INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(NumberFormatter::GroupDigits(number), text);
    }
}

TEST(FormatTest, TimesInEachStyle) {
    using namespace ZiduUtility;
    for (const auto& [seconds, texts] : std::map<int, std::array<std::string, 4>>{
             {-125, {"-05s", "-05s", "-00:02:05", "-05s"}},
             {5, {"05s", "05s", "00:00:05", "05s"}},
             {125, {"02':05''", "02m:05s", "00:02:05", "02:05"}},
             {3725, {"1:2'", "1h:2m", "01:02:05", "1:2:5"}},
             {90'061, {"1:1:1'", "1d:1h:1m", "1d 01h", "1:1:1"}}}) {
        // The index doubles as the TypeWrite value, so the four texts of a row must stand in the
        // order of that enum. For 3725 seconds, which is 1 h 2 min 5 s, styles 0 and 1 drop the
        // seconds and styles 2 and 3 keep them.
        for (int style = 0; style < 4; ++style) {
            EXPECT_EQ(ConvertToBestFormat(seconds, static_cast<TypeWrite>(style)), texts[style]);
        }
    }
}

}  // namespace
}  // namespace zidu

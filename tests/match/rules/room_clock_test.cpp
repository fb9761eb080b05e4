#include <gtest/gtest.h>

#include "match/rules/room_values.h"

namespace zidu {
namespace {

// A turn that is written to start half a second ahead starts in the frame that reaches it, on a
// clock that adds up frames of a sixtieth of a second, which no double holds exactly.
TEST(RoomClockTest, ATurnStartsInTheFrameThatReachesItsWrittenStart) {
    constexpr double kFrame = 1.0 / 60;
    constexpr int kFramesAhead = 30;
    for (const double origin : {0.0, 1234.5678, 1.8e9 + 0.1}) {
        std::vector<double> frames{origin};
        for (int frame = 1; frame < 2000; ++frame) {
            frames.push_back(frames.back() + kFrame);
        }
        for (size_t written = 0; written + kFramesAhead < frames.size(); ++written) {
            const std::string start = ClockText(frames[written] + kFramesAhead * kFrame);
            ASSERT_EQ(SecondsSince(start, frames[written + kFramesAhead]), 0.0)
                << origin << " + frame " << written;
            ASSERT_LT(*SecondsSince(start, frames[written + kFramesAhead - 1]), 0);
        }
    }
}

TEST(RoomClockTest, OnlyANumberIsAMoment) {
    for (const char* text : {"", "soon", "1.5s", "nan", "inf"}) {
        EXPECT_EQ(SecondsSince(text, 10), std::nullopt) << text;
    }
    EXPECT_EQ(SecondsSince("8.250", 10), 1.75);
}

}  // namespace
}  // namespace zidu

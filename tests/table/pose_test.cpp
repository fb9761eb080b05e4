/*
 * Checks where a fan puts its cards and how a pose turns towards another, against numbers worked
 * out by hand.
 */
#include "table/cards/pose.h"

#include <gtest/gtest.h>

namespace zidu {
namespace {

TEST(FanTest, SlotsLieOnTheArc) {
    // For height 1 and chord 4 the radius is (2 * 2 + 1 * 1) / 2 = 2.5, and the end card tilts by
    // asin(2 / 2.5) = 53.13 degrees. Thirteen cards 5 degrees apart span only 60, so the first
    // tilts by 30 and lies at x = -2.5 * sin 30 = -1.25.
    const struct {
        const char* what;
        Fan fan;
        int index;
        int count;
        Pose expected;
    } cases[] = {
        {"one card, upright at the top", {0.5, 4, 5, 0}, 0, 1, {{0, 0.5}, 0}},
        {"the first at the chord's left end", {1, 4, 90, 0}, 0, 3, {{-2, 0}, 53.13}},
        {"the last at its right end, and lower", {1, 4, 90, -0.1}, 2, 3, {{2, -0.2}, -53.13}},
        {"13 cards held to 60 degrees", {1, 4, 5, 0}, 0, 13, {{-1.25, 0.665}, 30}},
        {"a negative height bends down", {-1, 4, 90, 0}, 1, 3, {{0, -1}, 0}},
        {"and tilts the other way", {-1, 4, 90, 0}, 0, 3, {{-2, 0}, -53.13}},
        {"no height is a row", {0, 4, 5, 0}, 0, 5, {{-2, 0}, 0.007}},
        {"a half circle stays a number", {0.35, 0.7, 180, 0}, 0, 2, {{-0.35, 0}, 90}},
    };
    for (const auto& [what, fan, index, count, expected] : cases) {
        SCOPED_TRACE(what);
        const Pose slot = fan.Slot(index, count);
        EXPECT_NEAR(slot.position.x(), expected.position.x(), 0.001);
        EXPECT_NEAR(slot.position.y(), expected.position.y(), 0.001);
        EXPECT_NEAR(slot.angle, expected.angle, 0.001);
    }
}

TEST(PoseTest, TurnsTheShortestWay) {
    // Through 180 the way is 20 degrees; a plain average would give 0.
    EXPECT_DOUBLE_EQ((Pose{{}, 170}.Towards({{}, -170}, 0.5).angle), 180);
}

}  // namespace
}  // namespace zidu

/*
 * A tie goes to the even second: 0.5 s gives 0, but 1.5 s gives 2.
 */
#include "shell/time_utility.h"

#include <gtest/gtest.h>

namespace zidu {
namespace {

TEST(TimeUtilityTest, HalfASecondRoundsToTheEvenOne) {
    EXPECT_EQ(TimeUtility::DateTimeToUnixTimestamp(UtcTime(500ms)), 0);
    EXPECT_EQ(TimeUtility::DateTimeToUnixTimestamp(UtcTime(1500ms)), 2);
}

}  // namespace
}  // namespace zidu

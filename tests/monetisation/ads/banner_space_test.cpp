/*
 * Checks the arithmetic of the banner's strip and of the loading spinner on plain numbers, with no
 * engine running.
 */
#include "monetisation/ads/banner_space.h"

#include <gtest/gtest.h>

namespace zidu {
namespace {

TEST(BannerSpaceTest, TheTopStripIsTwelvePercentOfTheScreenAndAnnouncesWholePixels) {
    SetTopBorderSizeScript border;
    int announced = 0;
    border.onSizeChanged = [&](int height) { announced = height; };
    EXPECT_DOUBLE_EQ(border.Resize(1920, 1), 230.4);
    EXPECT_EQ(announced, 230);
    // The 230 announced pixels and 16 more.
    EXPECT_EQ(SetYPositionScript{}.TargetY(announced), -246);
}

TEST(BannerSpaceTest, TheSpinnerStepsBackwardsFromTheLastPoseAndCatchesUpInOneFrame) {
    SpinningLoadingBar2 spinner(0s);
    EXPECT_EQ(spinner.Update(0.05s), 0);
    EXPECT_EQ(spinner.Update(0.1s), 330);
    // Each step takes off 30 degrees and wraps below zero: 0 to 330, then 330 - 90 = 240.
    EXPECT_EQ(spinner.Update(0.45s), 240);  // three steps in one frame
}

}  // namespace
}  // namespace zidu

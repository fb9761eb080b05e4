/*
 * Mixes one sample at a time into a one-sample buffer and compares the result with hand-worked
 * values for scaling, rounding and saturation.
 */
#include "platform/audio/mixing.h"

#include <gtest/gtest.h>

#include <vector>

namespace zidu {
namespace {

TEST(MixingTest, AVoiceIsScaledLinearlyAndTheSumSaturates) {
    struct Case {
        std::int16_t mixed;
        std::int16_t sample;
        int volume;
        std::int16_t heard;
    };
    // A volume of 128 is full: 1001 at 64 is 1001 * 64 / 128 = 500.5, cut to 500. Two samples of
    // 30000 add up to 60000, which is held at 32767 instead of wrapping round.
    for (const Case& mix : std::vector<Case>{{100, 1000, 128, 1100},
                                             {0, 1001, 64, 500},
                                             {0, -1001, 64, -500},  // toward zero, not down
                                             {0, 32767, 38, 9727},
                                             {30000, 30000, 128, 32767},
                                             {-30000, -30000, 128, -32768},
                                             {-30000, 32767, 128, 2767},
                                             {5, 32767, 0, 5}}) {
        std::vector mixed{mix.mixed};
        MixInto(mixed, std::vector{mix.sample}, mix.volume);
        EXPECT_EQ(mixed.front(), mix.heard)
            << mix.mixed << " + " << mix.sample << " at " << mix.volume;
    }
}

}  // namespace
}  // namespace zidu

/*
 * Checks, from plain rectangles and without a scene, when a list's object counts as wholly outside
 * its viewport, on each of the four sides and with a margin.
 */
#include <gtest/gtest.h>

#include "social/boards/leaderboard_list_views.h"

namespace zidu {
namespace {

// A viewport of 100 × 200 at (0, 0); y grows downwards.
TEST(ScrollVisibilityTest, AnObjectIsOutsideOnlyOncePastAnEdgeAndTheMargin) {
    const QRectF viewport(0, 0, 100, 200);
    struct Case {
        const char* name;
        QRectF object;
        double margin;
        bool outside;
    };
    for (const Case& test : {
             // Touching an edge is still inside: a top of -40 and a height of 40 put the bottom at
             // 0, while -40.5 puts it at -0.5, outside. With a margin of 10, a bottom at -5 is
             // kept and one at -11 is not.
             Case{"inside", {10, 10, 50, 50}, 0, false},
             Case{"its bottom on the top edge", {10, -40, 50, 40}, 0, false},
             Case{"just above", {10, -40.5, 50, 40}, 0, true},
             Case{"above, within the margin", {10, -45, 50, 40}, 10, false},
             Case{"above, past the margin", {10, -51, 50, 40}, 10, true},
             Case{"below", {10, 201, 50, 40}, 0, true},
             Case{"its top on the bottom edge", {10, 200, 50, 40}, 0, false},
             Case{"left of it", {-61, 10, 60, 40}, 0, true},
             Case{"right of it", {101, 10, 60, 40}, 0, true},
             Case{"straddling the bottom edge", {10, 180, 50, 40}, 0, false},
         }) {
        EXPECT_EQ(IsFullyOutsideViewport(viewport, test.object, test.margin), test.outside)
            << test.name;
    }
}

}  // namespace
}  // namespace zidu

/*
 * Releases three objects into a pool that keeps two blocks, then takes one again to see which
 * block comes back and that its object is constructed afresh.
 */
#include "server/net/kept_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zidu::server {
namespace {

struct Large {
    std::string text = "fresh";
    char bytes[4096];
};

TEST(KeptBlocksTest, AnObjectIsMadeAnewInTheLastBlockKeptAndBeyondTheCountBlocksGoBack) {
    using Blocks = KeptBlocks<Large, 2>;
    std::vector<Blocks::Pointer> made;
    for (int index = 0; index < 3; ++index) {
        made.push_back(Blocks::Make());
        made.back()->text = "used";
    }
    // Released second, so it is the last that still finds a place.
    const Large* lastKept = made[1].get();
    for (Blocks::Pointer& one : made) {
        one.reset();  // the third finds two blocks kept
    }
    EXPECT_EQ(Blocks::KeptCount(), 2u);
    const Blocks::Pointer again = Blocks::Make();
    EXPECT_EQ(again.get(), lastKept);
    EXPECT_EQ(again->text, "fresh");
    EXPECT_EQ(Blocks::KeptCount(), 1u);
}

}  // namespace
}  // namespace zidu::server

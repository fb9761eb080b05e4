#include "server/net/request_arena.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace zidu::server {
namespace {

// A field may ask for more than the default alignment, whether the block has room or not.
TEST(RequestArenaTest, AnAllocationHasTheAlignmentAsked) {
    struct alignas(256) Wide {
        std::byte bytes[256];
    };
    RequestArena arena;
    const ArenaAllocator<char> letters(arena);
    ArenaAllocator<Wide> wide(arena);
    // Some small fields first, so that the block is part used.
    std::vector<char, ArenaAllocator<char>> head(100, 'a', letters);
    std::vector<Wide*> taken;
    for (int each = 0; each < 12; ++each) {  // the block holds fewer than that
        Wide* const one = wide.allocate(1);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(one) % alignof(Wide), 0U) << each;
        taken.push_back(one);
    }
    for (Wide* const one : taken) {
        wide.deallocate(one, 1);
    }
}

}  // namespace
}  // namespace zidu::server

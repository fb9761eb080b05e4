/*
 * Checks that a store comes back equal from its encoded form, plain or gzipped, and that damaged
 * or oversized data is refused with an exception.
 */
#include "platform/save/save_file.h"

#include <gtest/gtest.h>

namespace zidu::save {
namespace {

// The values probe the edges: a number beyond 32 bits, an empty key, and text with a null and a
// non-UTF-8 byte, whose length is given because a literal would end at the null.
const Store kStore{{"int", -7},
                   {"long", std::int64_t{1} << 40},
                   {"float", 0.25F},
                   {"", std::string("\0\xff زیدو", 11)}};

TEST(SaveFileTest, EveryTypeComesBackCompressedOrNot) {
    const std::string content = Encode(kStore);
    EXPECT_EQ(Decode(content), kStore);
    EXPECT_TRUE(IsGzip(Gzip(content)));
    EXPECT_EQ(Decode(Gzip(content)), kStore);
}

TEST(SaveFileTest, AFileThatIsCutShortOrRunsOnIsRefused) {
    for (const std::string& file : {Encode(kStore), Gzip(Encode(kStore))}) {
        // Tries every shorter length, the empty file included.
        for (size_t size = 0; size < file.size(); ++size) {
            EXPECT_THROW(Decode(file.substr(0, size)), FormatError) << size;
        }
        EXPECT_THROW(Decode(file + "x"), FormatError);
    }
}

TEST(SaveFileTest, NothingTooLargeIsInflatedOrWritten) {
    EXPECT_THROW(Gunzip(Gzip(std::string(100'001, 'a')), 100'000), FormatError);
    EXPECT_THROW(Encode({{"key", std::string(kMaxSize, 'a')}}), std::length_error);
}

}  // namespace
}  // namespace zidu::save

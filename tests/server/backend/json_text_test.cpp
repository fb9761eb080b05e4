#include "server/backend/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace zidu::server {
namespace {

// What the statements walk must be JSON that gives back each item as it was added.
TEST(JsonArrayTextTest, ReadsBackAsTheItemsAdded) {
    const std::string texts[] = {"plain", "a \"quoted\" one", "back\\slash", "زیدو",
                                 "tab\tline\n\x01\x1f"};
    JsonArrayText array;
    EXPECT_EQ(JsonArrayText().Close(), "[]");
    for (const std::string& text : texts) {
        array.AddText(text);
    }
    array.AddNumber(-42);
    array.AddNull();
    EXPECT_FALSE(array.empty());
    const auto read = nlohmann::json::parse(std::move(array).Close());
    ASSERT_EQ(read.size(), std::size(texts) + 2);
    for (size_t item = 0; item < std::size(texts); ++item) {
        EXPECT_EQ(read[item], texts[item]);
    }
    EXPECT_EQ(read[std::size(texts)], -42);
    EXPECT_TRUE(read.back().is_null());
}

}  // namespace
}  // namespace zidu::server

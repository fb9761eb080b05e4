/*
 * Checks the functions that turn the text of a single title data value into a typed result,
 * without launching a game. Each yields either a value or nothing, and the tests mark the border
 * between the two: an absent member is filled with its default, while a member of the wrong type
 * rejects the whole text.
 */
#include "backend/title_data/title_data_values.h"

#include <gtest/gtest.h>

namespace zidu {
namespace {

TEST(TitleDataValues, MissingMembersKeepTheirDefaults) {
    const auto setting =
        ParseRoomServerSetting(R"({"serverAddress": "rooms.example", "port": 7413})");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->serverAddress, "rooms.example");
    EXPECT_EQ(setting->port, 7413);
    EXPECT_EQ(setting->protocol, "");
    EXPECT_FALSE(setting->useCloud);

    // An empty object is valid and reads as disabled with an empty version.
    const auto online = ParseOnlineGame("{}");
    ASSERT_TRUE(online);
    EXPECT_FALSE(online->isEnable);
    EXPECT_EQ(online->version, "");
}

// Types are not converted: a quoted port or a quoted boolean fails. 4294967296 is 2^32, one more
// than 32 bits can hold, and must be refused rather than cut down to 0. One bad element, such as
// the fee 1.5 or the row 3, also discards the good ones beside it.
TEST(TitleDataValues, AValueOfTheWrongShapeGivesNothing) {
    EXPECT_FALSE(ParseRoomServerSetting(R"({"port": "7413"})"));
    EXPECT_FALSE(ParseRoomServerSetting(R"({"port": 4294967296})"));
    EXPECT_FALSE(ParseRoomServerSetting("[]"));
    EXPECT_FALSE(ParseVerifyPurchase(R"({"isEnable": "true"})"));
    EXPECT_FALSE(ParseOnlineGame("{\"isEnable\": true"));
    EXPECT_FALSE(ParseMarketPurchaseFee(R"({"gem": 1, "coin": 1.5})"));
    EXPECT_FALSE(ParsePrizeTable(R"({"PrizeContent": [{"From": 1}, 3]})"));
    EXPECT_FALSE(ParsePrizeTable(R"({"PrizeContent": {"From": 1}})"));
}

TEST(TitleDataValues, PrizeRowsKeepTheirOrder) {
    const auto table = ParsePrizeTable(
        R"({"PrizeContent": [{"From": 1, "To": 1, "ItemName": "Coin5000"},
                             {"From": 2, "To": 3, "ItemName": "Coin2500"}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->prizeContent.size(), 2u);
    EXPECT_EQ(table->prizeContent[1].from, 2);
    EXPECT_EQ(table->prizeContent[1].to, 3);
    EXPECT_EQ(table->prizeContent[1].itemName, "Coin2500");
    // Negative fees are allowed. The map sorts by key, so the order in the text does not matter
    // here, unlike that of the prize rows.
    EXPECT_EQ(ParseMarketPurchaseFee(R"({"gem": -2, "coin": 3})"),
              (std::map<std::string, std::int32_t>{{"coin", 3}, {"gem", -2}}));
}

TEST(TitleDataValues, AnIntegerIsTheWholeText) {
    EXPECT_EQ(ParseTitleDataInteger("0"), 0);
    EXPECT_EQ(ParseTitleDataInteger("600000"), 600000);
    EXPECT_FALSE(ParseTitleDataInteger(""));
    EXPECT_FALSE(ParseTitleDataInteger("6e5"));
    // 3000000000 is above 2147483647, the largest signed 32-bit integer.
    EXPECT_FALSE(ParseTitleDataInteger("3000000000"));
}

}  // namespace
}  // namespace zidu

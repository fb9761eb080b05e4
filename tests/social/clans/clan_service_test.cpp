/*
 * Checks how the clan service turns a stored badge text into a sprite, and that its province table
 * holds distinct codes in a set order. Both tests read the service's own tables, so the badge
 * cases follow the number of sprites configured.
 */
#include "social/clans/clan_service.h"

#include <gtest/gtest.h>

#include <set>

#include "support/engine_test.h"

namespace zidu {
namespace {

class ClanServiceTest : public EngineTest {
protected:
    ClanService clans;
};

TEST_F(ClanServiceTest, AStoredBadgeShowsItsPictureAndABadOneIsReportedOnce) {
    const auto count = static_cast<int>(clans.clanConfig.badgeSprites.size());
    ASSERT_GE(count, 4) << "stored clans hold badge 3";
    // The first index past the end: with 4 sprites the valid ones are 0 to 3, and this is "4".
    const std::string past = std::to_string(count);
    struct Case {
        std::string text;
        std::optional<QString> picked;  // the picker's reading of a stored text
        std::optional<QString> shown;   // what a clan's panel and rows show
    };
    const Case cases[] = {
        {"3", "clans/badge_3", "clans/badge_3"},  {"abc", "clans/badge_0", "clans/badge_0"},
        {"3x", "clans/badge_0", "clans/badge_0"}, {past, std::nullopt, "clans/badge_0"},
        {"-1", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clans.GetBadgeSprite(c.text), c.picked) << c.text;
        EXPECT_EQ(clans.ShownBadge(c.text), c.shown) << c.text;
    }
    // Both lookups in the loop meet each bad index, yet one report is expected for it.
    EXPECT_EQ(TakeLogged("Index -1 out of range for badgeSprites."), 1);
    EXPECT_EQ(TakeLogged(fmt::format("Index {} out of range for badgeSprites.", count)), 1);
}

TEST_F(ClanServiceTest, TheProvincesAreTheThirtyOneCodesInThePickersOrder) {
    const auto& provinces = clans.provinces.iranProvinces;
    ASSERT_EQ(provinces.size(), 31U);
    std::set<std::string> codes;
    for (const BackendProvince& province : provinces) {
        codes.insert(province.code);
    }
    EXPECT_EQ(codes.size(), 31U);
    // The set sorts its codes as text, so these are the smallest and the largest, whatever the
    // table's order.
    EXPECT_EQ(*codes.begin(), "00");
    EXPECT_EQ(*codes.rbegin(), "30");
    EXPECT_EQ(provinces.front().code, "03");
    EXPECT_EQ(provinces.back().code, "21");
    EXPECT_EQ(clans.GetProvinceNameByCode("23"), "تهران");
    EXPECT_EQ(clans.GetProvinceNameByCode(""), "");
    EXPECT_EQ(clans.GetProvinceNameByCode("31"), "");
}

}  // namespace
}  // namespace zidu

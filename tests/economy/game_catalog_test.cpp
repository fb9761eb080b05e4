/*
 * Loads the catalog from the game's assets and checks its keys, its offers, its binary image and
 * its error messages. The first tests read the shipped files as they are, so a change to those
 * files can fail them. The image test compares bytes, and the fault test breaks one file at a time
 * in a temporary folder laid over the assets.
 */
#include "economy/catalog/game_catalog.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "economy/catalog/built_catalog.h"
#include "economy/catalog/catalog_files.h"
#include "platform/economy/catalog_image.h"
#include "platform/economy/catalog_reader.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using namespace economy;

// A run of numbered keys with both ends included: {"emote", 1, 33} stands for emote1 to emote33.
struct Family {
    std::string prefix;
    int first;
    int last;
};

// singles is taken by value because it doubles as the buffer: the family keys are appended to it,
// each after a space, and the whole is split at white space. An empty string therefore works, and
// every missing key is reported by name.
void ExpectKeys(const Catalog& catalog, const std::vector<Family>& families, std::string singles) {
    for (const auto& [prefix, first, last] : families) {
        for (int number = first; number <= last; ++number) {
            singles += fmt::format(" {}{}", prefix, number);
        }
    }
    std::istringstream keys(singles);
    for (std::string key; keys >> key;) {
        EXPECT_NE(catalog.Find(key), nullptr) << key;
    }
}

// Keys are saved and sent to other players, so none may go.
TEST(GameCatalogTest, HoldsEveryKey) {
    const Catalog catalog = LoadGameCatalog(Assets());
    ExpectKeys(catalog,
               {{"backCard_", 1, 27},
                {"avatar_", 1, 6},
                {"frame_", 1, 6},
                {"background_", 0, 9},
                {"emote", 1, 33},
                {"chat", 0, 128},
                {"OnlineMap", 1, 3},
                {"OfflineMap", 1, 6},
                {"coin", 1, 6},
                {"gem", 1, 6},
                {"onlineMatchLose", 1, 3},
                {"tr_TilePass_", 0, 61},
                {"tr_TilePassFuel_", 1, 30}},
               "coin gem xp trophy fuel booster_TrophyPerTime offlineMapEntry offlineMapReward "
               "freeItems clan_CreateClan tr_Fuel useXpBooster useTrophyBooster buyXPBoosterPerAd "
               "buyTrophyBoosterPerAd buyXPBoosterBeforeGame buyTrophyBoosterBeforeGame "
               "comdovrektilepass_vip comdovrektilepass_supervip comdovrektilepass_lastchance");
    for (int day = 1; day <= 7; ++day) {
        ExpectKeys(catalog, {{fmt::format("cardDailyGift{}", day), 1, 9}}, "");
        // Finding nine items by tag as well shows that the day's gifts carry the tag and that
        // nothing else does.
        EXPECT_EQ(catalog.FindItems(fmt::format("Day{}", day)).size(), 9);
    }
    // Exact totals also catch additions, which the key checks above would let pass.
    EXPECT_EQ(catalog.GetItems<InventoryItemDefinition>().size(), 220);
    EXPECT_EQ(catalog.GetItems<Store>().size(), 11);
}

TEST(GameCatalogTest, EveryItemIsEitherGivenOrSoldOnce) {
    const Catalog catalog = LoadGameCatalog(Assets());
    // A multiset keeps duplicates, so an item offered twice counts as 2 and fails the comparison
    // below.
    std::multiset<const CatalogItem*> sold;
    for (const char* tab :
         {"avatar", "frame", "backCard", "background", "booster", "emote", "chat"}) {
        for (const BaseTransaction* offer : catalog.Find<Store>(tab)->transactions) {
            const auto& item = *offer->payout.front().tradableDefinition;
            EXPECT_TRUE(offer->HasTag(item.tags.front())) << offer->key;
            // An item names just one offer as its own. The BeforeGame offers sell boosters a
            // second time, so they are left out here and in the count.
            if (item.HasStaticProperty("BuyTransactionKey") && !offer->HasTag("BeforeGame")) {
                EXPECT_EQ(item.GetStaticProperty("BuyTransactionKey").AsString(), offer->key);
            }
            if (!offer->HasTag("BeforeGame")) {
                sold.insert(&item);
            }
        }
    }
    for (const auto* item : catalog.GetItems<InventoryItemDefinition>()) {
        // Items tagged MustExist are given to the player and must not be for sale.
        // booster_TrophyPerTime is the one other item without an offer.
        const bool forSale = !item->HasTag("MustExist") && item->key != "booster_TrophyPerTime";
        EXPECT_EQ(sold.count(item), forSale ? 1 : 0) << item->key;
    }
}

// A start reads the image that the build wrote, unless a file of the catalog is given in its place.
// An image holds every field, so the same bytes are the same catalog.
TEST(GameCatalogTest, TheBuiltImageIsTheCatalogThatItsFilesGive) {
    Catalog parsed;
    // All files go into the same catalog, in the order of the list.
    for (const std::string& file : CatalogFiles(&Assets::List)) {
        ReadCatalogFile(*Assets().Read(file), parsed);
    }
    EXPECT_EQ(WriteCatalogImage(parsed), BuiltCatalogImage());
    // Reading and writing again must lose nothing: a field that the reader dropped would not show
    // in the comparison above.
    EXPECT_EQ(WriteCatalogImage(ReadCatalogImage(BuiltCatalogImage())), BuiltCatalogImage());
}

TEST(GameCatalogTest, AFaultIsAnErrorThatNamesItsEntry) {
    // One edit and its expected error: in the named file the first occurrence of right becomes
    // wrong, and message is a part of the text thrown.
    struct Fault {
        std::string file, right, wrong, message;
    };
    // The message names the entry at fault and not just the file. With [3, 8, 7] the second value
    // is bad, so OnlineMap2 is named; with [3, 5] a value is missing for the whole family, so its
    // pattern is named.
    for (const Fault& fault : std::vector<Fault>{
             {"maps", "[3, 5, 7]", "[3, 8, 7]", R"("OnlineMap2": "MapRounds" is 8)"},
             {"maps", "[3, 5, 7]", "[0, 5, 7]", R"("OnlineMap1": "MapRounds" is 0)"},
             {"maps", "[3, 5, 7]", "[3, 5]", R"("{mode}Map{n}": "rounds" needs 3 values)"},
             {"maps", "[6, 7, 8]", "[6, 6, 8]", R"("OnlineMap2": another map)"},
             {"maps", "offlineMatchLose", "coin1", R"("OfflineMap1": there is no virtual)"},
             {"maps", "Player_Amount", "Players", R"("OnlineMap1": the property "Player_Amount")"},
             {"items", "items/booster_TrophyPerTime", "items/no",
              R"("booster_TrophyPerTime": there is no picture "items/no")"},
             {"items", "\"Emote\"", "\"emote\"", R"("emote1": there is no tag "emote")"},
             {"items", "stackable", "stacks", R"("booster_Xp": unknown field "stacks")"},
             {"stores", "\"frame\"", "\"frames\"", R"("buyFrame2": there is no store "frame")"},
             {"stores", "\"main\"", "\"coin\"", R"("coin": the key is used twice)"},
             {"transactions/shop", "\"coin\": 50", "\"gold\": 50",
              R"("freeItems": there is no currency or item "gold")"}}) {
        // Each fault gets a fresh folder, so that no earlier edit remains to cause the error.
        const QTemporaryDir folder;
        const std::filesystem::path overrides = folder.path().toStdString();
        const std::string name = "catalog/" + fault.file + ".json";
        std::string text = *Assets().Read(name);
        create_directories((overrides / name).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the catalog is loaded. If the text to replace is no longer in the asset,
        // replace throws and the test fails.
        std::ofstream(overrides / name)
            << text.replace(text.find(fault.right), fault.right.size(), fault.wrong);

        EXPECT_THAT([&] { LoadGameCatalog(Assets(overrides)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace zidu

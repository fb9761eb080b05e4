/*
 * Reads small catalogs from text and checks how a family, one transaction pattern with a list of
 * rows, becomes separate transactions. Read puts the given entries behind a fixed head of one tag
 * and two currencies, and Costs writes the costs of one transaction as text to compare. The second
 * test checks which name an error carries: that of the pattern or that of a filled entry.
 */
#include "platform/economy/catalog_reader.h"

#include <gmock/gmock.h>

namespace zidu::economy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The object is left open after its currencies; Read adds the transactions and closes it.
const std::string kHead = R"({"tags": ["Gem"], "currencies": [{"key": "coin"}, {"key": "gem"}],)";

Catalog Read(const std::string& transactions) {
    Catalog catalog;
    ReadCatalogFile(kHead + R"("transactions": [)" + transactions + "]}", catalog);
    return catalog;
}

// The result of Find is used unchecked, so the key must be that of a transaction in the catalog.
std::string Costs(const Catalog& catalog, std::string_view key) {
    std::string costs;
    for (const Exchange& cost : catalog.Find<VirtualTransaction>(key)->costs) {
        costs += fmt::format("{} {}; ", cost.tradableDefinition->key, cost.amount);
    }
    return costs;
}

TEST(CatalogReaderTest, AFamilyIsFilledInForEachRow) {
    // The range 2..3 makes two entries of the first row. Its lists give one value to each, and the
    // single bonus serves both: buy2 gets coin and 500, buy3 gets gem and 9. The fields under
    // "also" are added to the entries of their own row.
    const Catalog catalog = Read(R"({
        "key": "buy{n}", "costs": [{"{in}": "{price}", "{bonus}": 1}],
        "properties": {"Price": "{price}", "Label": "{in} for {price}"},
        "rows": [{"n": "2..3", "in": ["coin", "gem"], "bonus": "gem", "price": [500, 9]},
                 {"n": 6, "in": "gem", "bonus": "coin", "price": 50, "also": {"tags": ["Gem"]}}]})");

    std::vector<std::string> keys;
    for (const auto* transaction : catalog.GetItems<VirtualTransaction>()) {
        keys.push_back(transaction->key);
    }
    EXPECT_THAT(keys, ElementsAre("buy2", "buy3", "buy6"));
    // The fields of an object are in the order of their filled names, and a name filled twice
    // keeps the value of the field that comes later in the pattern.
    EXPECT_EQ(Costs(catalog, "buy2"), "coin 500; gem 1; ");
    // Both names are filled with gem here. The parsed object has its fields sorted by name, so
    // "{in}" comes after "{bonus}" and its 9 replaces the 1.
    EXPECT_EQ(Costs(catalog, "buy3"), "gem 9; ");
    EXPECT_EQ(Costs(catalog, "buy6"), "coin 1; gem 50; ");
    const auto& buy3 = *catalog.Find("buy3");
    // A string that is nothing but a placeholder takes the value with its type, so this is the
    // number 9, while a placeholder amid other text is written out as text.
    EXPECT_EQ(buy3.GetStaticProperty("Price"), Property(9));
    EXPECT_EQ(buy3.GetStaticProperty("Label"), Property("gem for 9"));
    EXPECT_THAT(catalog.Find("buy6")->tags, ElementsAre("Gem"));
}

// Every row is filled in before any entry is read, so that the error is the family's own.
TEST(CatalogReaderTest, AFaultOfAFamilyNamesItBeforeAnyOfItsEntries) {
    // Faults in filling the rows are reported under "t{n}", and faults in a filled entry under its
    // own key. In the first case "gold" is unknown too, but the missing "p" is found earlier. In
    // the fourth the rows fill without fault, so the error names t2, the entry that got "gold".
    for (
        const auto& [family, message] : std::vector<std::pair<std::string, std::string>>{
            {R"({"key": "t{n}", "costs": [{"gold": 1}], "rows": [{"n": 1}, {"n": 2, "p": [1]}],
                  "payout": [{"coin": "{p}"}]})",
             R"("t{n}": [json.exception.out_of_range.403] key 'p' not found)"},
            {R"({"key": "t{n}", "costs": [{"{c}": 1}], "rows": [{"n": "1..2", "c": ["coin", 5]}]})",
             R"("t{n}": [json.exception.type_error.302] type must be string, but is number)"},
            {R"({"key": "t{n}", "rows": [{"n": "1..2", "c": ["coin"]}]})",
             R"("t{n}": "c" needs 2 values)"},
            {R"({"key": "t{n}", "costs": [{"{c}": 1}], "rows": [{"n": "1..2", "c": ["coin", "gold"]}]})",
             R"("t2": there is no currency or item "gold")"},
            {R"({"key": "t{n}", "cost": [], "rows": [{"n": 1}]})",
             R"("t1": unknown field "cost")"}}) {
        EXPECT_THAT([&] { Read(family); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)))
            << family;
    }
}

}  // namespace
}  // namespace zidu::economy

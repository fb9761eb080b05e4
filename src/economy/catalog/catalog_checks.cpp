/*
 * Validates a loaded catalog and throws at the first entry that breaks a rule, naming the entry's
 * key. CheckCatalog walks the entries with one Checker, which tests the pictures of each and then,
 * by type or tag, the rules for items, transactions or maps. The small readers at the top turn a
 * missing, unreadable or out-of-range property into an exception that names it. The Checker
 * carries state across entries: where each transaction is sold, found at the start, and the map
 * ids met so far.
 */
#include "economy/catalog/catalog_checks.h"

#include <fmt/core.h>

#include <array>
#include <set>
#include <unordered_map>

#include "platform/engine/assets.h"
#include "platform/ui/widgets/clip.h"
#include "shell/catalog_keys.h"

namespace zidu {
namespace {

using namespace economy;
using namespace CatalogKeys;
using namespace CatalogKeys::StaticProperties;

constexpr int kMaxMapRounds = 7;
constexpr int kMaxActiveHour = 23;

// The arguments are evaluated even when the condition holds, so they must be valid to read in that
// case as well.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> problem, Args&&... args) {
    if (!condition) {
        throw std::invalid_argument(fmt::format(problem, std::forward<Args>(args)...));
    }
}

// A logic_error from the lookup or the accessor is rethrown with the property's name in front.
template <class Value>
Value Read(const CatalogItem& entry, std::string_view name, Value (Property::*as)() const) {
    Require(entry.HasStaticProperty(name), "the property \"{}\" is missing", name);
    try {
        return (entry.GetStaticProperty(name).*as)();
    } catch (const std::logic_error& error) {
        throw std::invalid_argument(fmt::format("\"{}\": {}", name, error.what()));
    }
}

const std::string& Text(const CatalogItem& entry, std::string_view name) {
    return Read(entry, name, &Property::AsString);
}

// Both bounds are inclusive: an ActiveHour of 23 passes and 24 is refused.
int Number(const CatalogItem& entry, std::string_view name, int min = 0,
           int max = std::numeric_limits<int>::max()) {
    const int value = Read(entry, name, &Property::AsInt);
    Require(value >= min && value <= max, "\"{}\" is {}, outside {} to {}", name, value, min, max);
    return value;
}

// Tests only the properties that are present; whether one is required is left to the checks by
// kind.
void CheckPictures(const CatalogItem& entry) {
    for (const char* name : {Image, icon, Icon, CurrencyIcon, BackgroundImage, EmoteAnimation}) {
        if (entry.HasStaticProperty(name)) {
            const std::string& key = Text(entry, name);
            Require(Assets::HasPicture(key) || Clip::Exists(key), "there is no picture \"{}\"",
                    key);
        }
    }
}

void CheckItem(const InventoryItemDefinition& item) {
    const auto requireMutable = [&](const char* name) {
        Require(item.defaultProperties.contains(name), "the property \"{}\" is missing", name);
    };
    requireMutable(MutableProperties::Equipped);
    // An emote or chat item needs a deck property and its own animation or text key instead of an
    // Image; with both tags the emote's rule applies.
    if (item.HasTag(Tag::Emote) || item.HasTag(Tag::Chat)) {
        Text(item, item.HasTag(Tag::Emote) ? EmoteAnimation : LocalizationKey);
        requireMutable(MutableProperties::DeckId);
    } else {
        Text(item, Image);
    }
    if (item.HasTag(Tag::Background)) {
        Text(item, BackgroundImage);
    }
    if (item.HasTag(Tag::Timer)) {
        Number(item, ActiveHour, 0, kMaxActiveHour);
        requireMutable(MutableProperties::EndTime);
    }
}

// The shop takes a tile's price, item and pictures from these.
void CheckOffer(const BaseTransaction& transaction) {
    // The cast and the single cost are established before costs.front() is read below, so the
    // order of these checks matters.
    const auto* offer = dynamic_cast<const VirtualTransaction*>(&transaction);
    Require(offer != nullptr && offer->costs.size() == 1, "an offer needs exactly one cost");
    Require(!offer->payout.empty() && dynamic_cast<const InventoryItemDefinition*>(
                                          offer->payout.front().tradableDefinition) != nullptr,
            "an offer's first payout must be an item");
    // The offer and its cost each store this picture key, so a change of the cost must be matched
    // in the offer.
    Require(Text(*offer, CurrencyIcon) == Text(*offer->costs.front().tradableDefinition, Image),
            "\"{}\" does not show its cost", CurrencyIcon);
    if (!offer->HasTag(Tag::Chat)) {
        Text(*offer, Icon);
    }
    if (offer->HasTag(Tag::Timer)) {
        Number(*offer, ActiveHour, 0, kMaxActiveHour);
    }
}

// One Checker must serve the whole catalog: a second would not know the map ids already taken. It
// keeps a reference, and the catalog must outlive it.
class Checker {
public:
    explicit Checker(const Catalog& catalog) : catalog_(catalog) {}

    void Check(const CatalogItem& entry) {
        CheckPictures(entry);
        // Map tags are looked at only on entries that are neither items nor transactions; an entry
        // of no such kind has its pictures checked and no more.
        if (const auto* item = dynamic_cast<const InventoryItemDefinition*>(&entry)) {
            CheckItem(*item);
        } else if (const auto* transaction = dynamic_cast<const BaseTransaction*>(&entry)) {
            CheckTransaction(*transaction);
        } else if (entry.HasTag(Tag::OnlineMap) || entry.HasTag(Tag::OfflineMap)) {
            CheckMap(entry);
        }
    }

private:
    void CheckTransaction(const BaseTransaction& transaction) const {
        if (Shelf(transaction).inTab) {
            CheckOffer(transaction);
        }
        if (transaction.HasTag(Tag::CardDailyGift)) {
            Number(transaction, Rarity);
            Require(!transaction.payout.empty() && IsCoins(transaction.payout.front()),
                    "a gift must pay coins first");
            Require(StoresWith(transaction) == 1, "a gift must be in exactly one store");
        }
    }

    void CheckMap(const CatalogItem& map) {
        // insert reports false for an id already in the set, so of two maps with id 3 the second
        // is refused.
        Require(mapIds_.insert(Number(map, MapId)).second, "another map has its id");
        Require(Read(map, IsMapOnRound, &Property::AsBool), "\"{}\" must be true", IsMapOnRound);
        Number(map, MapRounds, 1, kMaxMapRounds);
        // Either value will do; it is read to prove that it is there and is a boolean.
        Read(map, IsMapOnScore, &Property::AsBool);
        for (const char* name : {Player_Amount, MapMinScore, TilePassReward}) {
            Number(map, name);
        }
        const auto& entry = Named(map, Map_Entry_Transaction_Key);
        Require(!entry.costs.empty() && IsIn(catalog_.Find<Store>(Stores::myGameStore), entry),
                R"("{}" needs a cost and a place in "{}")", entry.key, Stores::myGameStore);
        const auto& reward = Named(map, Map_Reward_Transaction_Key);
        Require(std::ranges::any_of(reward.payout, IsCoins) && StoresWith(reward) > 0,
                "\"{}\" must pay coins and be in a store", reward.key);
        Named(map, Map_Lose_Transaction_Key);
    }

    static bool IsCoins(const Exchange& exchange) {
        return exchange.tradableDefinition->key == Currencies::coin;
    }

    const VirtualTransaction& Named(const CatalogItem& entry, std::string_view property) const {
        const std::string& key = Text(entry, property);
        const auto* transaction = catalog_.Find<VirtualTransaction>(key);
        Require(transaction != nullptr, "there is no virtual transaction \"{}\"", key);
        return *transaction;
    }

    // Compares addresses, so the store must list this very object; a null store counts as not
    // having it.
    static bool IsIn(const Store* store, const BaseTransaction& transaction) {
        return store != nullptr && std::ranges::count(store->transactions, &transaction) > 0;
    }

    // Where a transaction is sold: in how many stores, and whether one of them is a tab of the
    // shop.
    struct Shelving {
        int stores = 0;
        bool inTab = false;
        const Store* lastStore = nullptr;
    };

    // Found once for every transaction, rather than by searching the stores for each.
    static std::unordered_map<const BaseTransaction*, Shelving> Shelves(const Catalog& catalog) {
        std::unordered_map<const BaseTransaction*, Shelving> shelves;
        for (const Store* store : catalog.GetItems<Store>()) {
            const bool tab = std::ranges::count(kTabs, store->key) > 0;
            for (const BaseTransaction* transaction : store->transactions) {
                Shelving& shelf = shelves[transaction];
                // A store's transactions are visited in one run, so remembering the last store
                // keeps a repeat from counting: twice in one store and once in another gives 2.
                shelf.stores += shelf.lastStore != store ? 1 : 0;
                shelf.inTab = shelf.inTab || tab;
                shelf.lastStore = store;
            }
        }
        return shelves;
    }

    Shelving Shelf(const BaseTransaction& transaction) const {
        const auto found = shelves_.find(&transaction);
        // A transaction in no store is absent from the map and gets zero stores and no tab.
        return found != shelves_.end() ? found->second : Shelving{};
    }

    int StoresWith(const BaseTransaction& transaction) const { return Shelf(transaction).stores; }

    static constexpr std::array<std::string_view, 7> kTabs{
        Stores::avatar,  Stores::frame, Stores::backCard, Stores::background,
        Stores::booster, Stores::emote, Stores::chat};

    const Catalog& catalog_;
    // Initialised from catalog_, which must therefore stay declared before it.
    const std::unordered_map<const BaseTransaction*, Shelving> shelves_ = Shelves(catalog_);
    std::set<int> mapIds_;
};

}  // namespace

void CheckCatalog(const Catalog& catalog) {
    Checker checker(catalog);
    for (const CatalogItem* entry : catalog.GetItems()) {
        // The checks' messages need not say which entry failed, so its key is added here; the
        // throw also ends the walk.
        try {
            checker.Check(*entry);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("catalog: \"{}\": {}", entry->key, error.what()));
        }
    }
}

}  // namespace zidu

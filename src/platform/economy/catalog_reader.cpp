#include "platform/economy/catalog_reader.h"

#include <fmt/core.h>

#include "platform/economy/catalog_family.h"

namespace zidu::economy {
namespace {

using nlohmann::json;

// Takes each field out as it reads it, so that what is left over is a slip of the pen.
class EntryReader {
public:
    EntryReader(json fields, Catalog& catalog) : fields_(std::move(fields)), catalog_(catalog) {}

    void ReadCurrency() {
        Add<Currency>().initialBalance = Amount(Take<json>("initialBalance", 0));
    }

    void ReadItem() {
        InventoryItemDefinition& item = Take("stackable", false)
                                            ? Add<StackableInventoryItemDefinition>()
                                            : Add<InventoryItemDefinition>();
        item.initialAllocation = Take("initialAllocation", 0);
        item.defaultProperties = TakeProperties("mutableProperties");
    }

    void ReadStore() { Add<Store>(); }
    void ReadGameParameter() { Add<GameParameter>(); }

    void ReadTransaction() {
        BaseTransaction& transaction =
            Take("inAppPurchase", false) ? Add<IAPTransaction>() : AddVirtualTransaction();
        transaction.payout = TakeExchanges("payout");
        for (const auto& key : Take<std::vector<std::string>>("stores")) {
            Require(catalog_.FindToEdit<Store>(key), "store", key)
                .transactions.push_back(&transaction);
        }
    }

    void RequireNothingLeft() const {
        if (!fields_.empty()) {
            throw std::invalid_argument(fmt::format("unknown field \"{}\"", fields_.begin().key()));
        }
    }

private:
    template <class T>
    static T& Require(T* found, std::string_view kind, std::string_view key) {
        if (found == nullptr) {
            throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, key));
        }
        return *found;
    }

    static int Amount(const json& value) {
        const int amount = Property::FromJson(value).AsInt();
        if (amount < 0) {
            throw std::invalid_argument("an amount is negative");
        }
        return amount;
    }

    template <class T>
    T Take(const char* name, T fallback = {}) {
        const auto found = fields_.find(name);
        if (found == fields_.end()) {
            return fallback;
        }
        T value = found->template get<T>();
        fields_.erase(found);
        return value;
    }

    template <class T>
    T& Add() {
        T& entry = catalog_.Add<T>(Take<std::string>("key"));
        entry.displayName = Take<std::string>("name");
        entry.staticProperties = TakeProperties("properties");
        entry.tags = Take<std::vector<std::string>>("tags");
        for (const auto& tag : entry.tags) {
            Require(std::ranges::count(catalog_.tags, tag) > 0 ? &tag : nullptr, "tag", tag);
        }
        return entry;
    }

    BaseTransaction& AddVirtualTransaction() {
        auto& transaction = Add<VirtualTransaction>();
        transaction.costs = TakeExchanges("costs");
        return transaction;
    }

    Properties TakeProperties(const char* name) {
        Properties properties;
        for (const auto& [key, value] : Take<json::object_t>(name)) {
            properties.emplace(key, Property::FromJson(value));
        }
        return properties;
    }

    std::vector<Exchange> TakeExchanges(const char* name) {
        std::vector<Exchange> exchanges;
        for (const auto& exchange : Take<std::vector<json::object_t>>(name)) {
            for (const auto& [key, amount] : exchange) {
                exchanges.push_back(
                    {&Require(catalog_.Find<TradableDefinition>(key), "currency or item", key),
                     Amount(amount)});
            }
        }
        return exchanges;
    }

    json fields_;
    Catalog& catalog_;
};

// The key is written out first, as the step may take the entry apart.
template <class Step>
void Naming(const json& entry, Step step) {
    const std::string key = entry.at("key").dump();
    try {
        step();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
    }
}

// The list of that name in a file, read where it lies; none is an empty list.
const json& Section(const json& file, const char* name) {
    static const json none = json::array();
    const auto found = file.find(name);
    return found != file.end() ? *found : none;
}

}  // namespace

void ReadCatalogFile(std::string_view text, Catalog& catalog) {
    const json file = json::parse(text);
    for (const json& tag : Section(file, "tags")) {
        catalog.tags.push_back(tag);
    }
    for (const auto& section : {std::pair{"currencies", &EntryReader::ReadCurrency},
                                {"items", &EntryReader::ReadItem},
                                {"stores", &EntryReader::ReadStore},
                                {"transactions", &EntryReader::ReadTransaction},
                                {"gameParameters", &EntryReader::ReadGameParameter}}) {
        for (const json& family : Section(file, section.first)) {
            std::vector<json> entries;
            Naming(family, [&] { entries = ExpandFamily(family); });
            for (json& entry : entries) {
                Naming(entry, [&] {
                    EntryReader reader(std::move(entry), catalog);
                    (reader.*section.second)();
                    reader.RequireNothingLeft();
                });
            }
        }
    }
}

}  // namespace zidu::economy

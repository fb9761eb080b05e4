/*
 * Reads a catalog file from JSON into a catalog that may already hold entries. Each element of a
 * section is expanded by Family, and each resulting entry gets its own EntryReader, which adds the
 * entry, takes the fields that its section knows and then rejects what is left. Tags come first
 * and transactions after currencies, items and stores, because references are looked up in the
 * catalog as they are read. Errors in these steps are rethrown with the entry's key in front. The
 * catalog is changed in place, so what was added before an error stays in it.
 */
#include "platform/economy/catalog_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/economy/catalog_family.h"

namespace zidu::economy {
namespace {

using nlohmann::json;

// Marks each field as it reads it, so that what is left over is a slip of the pen.
class EntryReader {
public:
    EntryReader(const FilledValue& entry, Catalog& catalog)
        : fields_(entry.Fields(holder_, names_)), taken_(fields_.size()), catalog_(catalog) {}

    // Throws, as JSON's at() does, for an entry without one.
    const FilledValue& Key() const {
        // Looks without marking the field as taken; Add() takes it later.
        const auto found = std::ranges::find(fields_, "key", &FilledValue::Field::name);
        if (found == fields_.end()) {
            // An empty object has no such key, so this throws and the lines below see only a field
            // that was found.
            nlohmann::json::object().at("key");
        }
        return found->value;
    }

    void ReadCurrency() {
        const FilledValue* balance = Take("initialBalance");
        // Serves twice: as the default of 0 and as the holder for a balance that is filled in.
        json holder = 0;
        Add<Currency>().initialBalance = Amount(balance ? balance->Resolve(holder) : holder);
    }

    void ReadItem() {
        InventoryItemDefinition& item = Get("stackable", false)
                                            ? Add<StackableInventoryItemDefinition>()
                                            : Add<InventoryItemDefinition>();
        item.initialAllocation = Get("initialAllocation", 0);
        item.defaultProperties = TakeProperties("mutableProperties");
    }

    void ReadStore() { Add<Store>(); }
    void ReadGameParameter() { Add<GameParameter>(); }

    void ReadTransaction() {
        // Only the virtual branch takes "costs". Beside "inAppPurchase": true they stay unmarked,
        // and RequireNothingLeft() reports them as an unknown field.
        BaseTransaction& transaction =
            Get("inAppPurchase", false) ? Add<IAPTransaction>() : AddVirtualTransaction();
        transaction.payout = TakeExchanges("payout");
        for (const auto& key : TakeTexts("stores")) {
            Require(catalog_.FindToEdit<Store>(key), "store", key)
                .transactions.push_back(&transaction);
        }
    }

    void RequireNothingLeft() const {
        // Must run after the step that reads the entry, as that does the marking. The position in
        // taken_ is also the field's position in fields_; only the first one left is named.
        if (const auto left = std::ranges::find(taken_, false); left != taken_.end()) {
            throw std::invalid_argument(
                fmt::format("unknown field \"{}\"", fields_[left - taken_.begin()].name));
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
        // Zero is allowed.
        if (amount < 0) {
            throw std::invalid_argument("an amount is negative");
        }
        return amount;
    }

    // None when the entry has no such field.
    const FilledValue* Take(std::string_view name) {
        // A second call for the same name finds the field marked and returns null, as if it were
        // absent. The pointer leads into fields_, which does not change after construction.
        for (size_t index = 0; index < fields_.size(); ++index) {
            if (fields_[index].name == name && !taken_[index]) {
                taken_[index] = true;
                return &fields_[index].value;
            }
        }
        return nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) {
        const FilledValue* value = Take(name);
        // Only an absent field gives the fallback; a present one of the wrong type throws in
        // get().
        return value != nullptr ? value->get<T>() : fallback;
    }

    std::vector<std::string> TakeTexts(std::string_view name) {
        std::vector<std::string> texts;
        if (const FilledValue* list = Take(name)) {
            json holder;
            for (const FilledValue& text : list->Elements(holder)) {
                texts.push_back(text.get<std::string>());
            }
        }
        return texts;
    }

    template <class T>
    T& Add() {
        // The entry is in the catalog from here on, before its other fields are read.
        T& entry = catalog_.Add<T>(Get<std::string>("key"));
        entry.displayName = Get<std::string>("name");
        entry.staticProperties = TakeProperties("properties");
        entry.tags = TakeTexts("tags");
        for (const auto& tag : entry.tags) {
            // Require() wants a pointer, so the tag's own address stands for "found".
            Require(std::ranges::count(catalog_.tags, tag) > 0 ? &tag : nullptr, "tag", tag);
        }
        return entry;
    }

    // Returns the base type, so that both arms of the choice in ReadTransaction() have a type in
    // common.
    BaseTransaction& AddVirtualTransaction() {
        auto& transaction = Add<VirtualTransaction>();
        transaction.costs = TakeExchanges("costs");
        return transaction;
    }

    Properties TakeProperties(std::string_view name) {
        Properties properties;
        if (const FilledValue* object = Take(name)) {
            json holder;
            for (const auto& [key, value] : object->Fields(holder, names_)) {
                json valueHolder;
                properties.emplace(key, Property::FromJson(value.Resolve(valueHolder)));
            }
        }
        return properties;
    }

    std::vector<Exchange> TakeExchanges(std::string_view name) {
        std::vector<Exchange> exchanges;
        const FilledValue* list = Take(name);
        if (list == nullptr) {
            return exchanges;
        }
        json holder;
        const std::vector<FilledValue> elements = list->Elements(holder);
        // Every one is an object before any is read, as a list of objects is converted whole.
        std::vector<json> holders(elements.size());
        for (size_t index = 0; index < elements.size(); ++index) {
            if (const json& exchange = elements[index].Resolve(holders[index]);
                !exchange.is_object()) {
                // Called only for the exception that it throws for a value that is not an object.
                exchange.get<json::object_t>();
            }
        }
        for (size_t index = 0; index < elements.size(); ++index) {
            json fieldsHolder;
            // One object may hold several amounts, which come in the order of their names: {"gem":
            // 1, "coin": 5} gives coin 5, then gem 1.
            for (const auto& [key, amount] : elements[index].Fields(fieldsHolder, names_)) {
                json amountHolder;
                exchanges.push_back(
                    {&Require(catalog_.Find<TradableDefinition>(key), "currency or item", key),
                     Amount(amount.Resolve(amountHolder))});
            }
        }
        return exchanges;
    }

    json holder_;
    // Must be declared before fields_, whose initialization fills it and holder_. Names are views
    // into this deque, which keeps its elements in place as TakeProperties() and TakeExchanges()
    // add more.
    std::deque<std::string> names_;
    std::vector<FilledValue::Field> fields_;
    std::vector<bool> taken_;
    Catalog& catalog_;
};

// An error of the step is prefixed with the key as the entry writes it, in JSON. It is written out
// only then: most steps succeed.
template <class Step>
void Naming(const FilledValue& key, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        json holder;
        // A failure in the entry "buyFrame2" reads: "buyFrame2": unknown field "prize". The type
        // of the first exception is not kept.
        throw std::runtime_error(fmt::format("{}: {}", key.Resolve(holder).dump(), error.what()));
    }
}

// The list of that name in a file, read where it lies; none is an empty list.
const json& Section(const json& file, const char* name) {
    // Static, as a reference to it is returned.
    static const json none = json::array();
    const auto found = file.find(name);
    return found != file.end() ? *found : none;
}

}  // namespace

void ReadCatalogFile(std::string_view text, Catalog& catalog) {
    // Must outlive the loops below, as families and entries are read where they lie in it.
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
            // Optional, so that the family can be made inside the step that names its errors and
            // still be there for the loop.
            std::optional<Family> entries;
            // No row is filled in yet, so the error names the pattern, such as "buyFrame{n}";
            // later ones name the entry, such as "buyFrame2".
            Naming(FilledValue(family.at("key"), nullptr), [&] { entries.emplace(family); });
            for (const FilledValue& entry : entries->entries()) {
                EntryReader reader(entry, catalog);
                Naming(reader.Key(), [&] {
                    (reader.*section.second)();
                    reader.RequireNothingLeft();
                });
            }
        }
    }
}

}  // namespace zidu::economy

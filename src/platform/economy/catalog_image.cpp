/*
 * Writes a catalog as a flat run of bytes and builds it again from them. The writer numbers the
 * entries by position, then puts out the catalog's tags, the count of entries, the kind, key and
 * fields of each entry, and last the stores' lists of transactions. The reader takes the same
 * steps in the same order from a view that shrinks at its front. No field is named in the bytes,
 * so both sides must agree on order and width, and links between entries are positions instead of
 * keys. Both classes do their whole work in their constructors.
 */
#include "platform/economy/catalog_image.h"

#include <bit>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace zidu::economy {
namespace {

// The values lie in images as single bytes, so moving one changes what existing images mean. A new
// kind also needs a case in OfKind() and a test in KindOf().
enum class Kind : std::uint8_t {
    Currency,
    Item,
    StackableItem,
    VirtualTransaction,
    IAPTransaction,
    Store,
    GameParameter,
};

// The byte ahead of a property's value, which tells what follows: one byte for Boolean, eight for
// Whole and Real, a count and that many bytes for Text.
enum class Type : std::uint8_t { Boolean, Whole, Real, Text };

// Calls `visit` with a null pointer to the type of entry of `kind`.
template <class Visit>
void OfKind(Kind kind, Visit&& visit) {
    // The reader casts a raw byte to Kind, so a value such as 7 can arrive here; it matches no
    // case and reaches the throw.
    switch (kind) {
        case Kind::Currency: return visit(static_cast<Currency*>(nullptr));
        case Kind::Item: return visit(static_cast<InventoryItemDefinition*>(nullptr));
        case Kind::StackableItem:
            return visit(static_cast<StackableInventoryItemDefinition*>(nullptr));
        case Kind::VirtualTransaction: return visit(static_cast<VirtualTransaction*>(nullptr));
        case Kind::IAPTransaction: return visit(static_cast<IAPTransaction*>(nullptr));
        case Kind::Store: return visit(static_cast<Store*>(nullptr));
        case Kind::GameParameter: return visit(static_cast<GameParameter*>(nullptr));
    }
    throw std::invalid_argument("the catalog's image has an entry of no kind");
}

// The most derived type first.
Kind KindOf(const CatalogItem& entry) {
    if (dynamic_cast<const Currency*>(&entry) != nullptr) {
        return Kind::Currency;
    }
    // A stackable definition is an InventoryItemDefinition too. Tested after it, one would be
    // written as Item and read back as the plain type.
    if (dynamic_cast<const StackableInventoryItemDefinition*>(&entry) != nullptr) {
        return Kind::StackableItem;
    }
    if (dynamic_cast<const InventoryItemDefinition*>(&entry) != nullptr) {
        return Kind::Item;
    }
    if (dynamic_cast<const VirtualTransaction*>(&entry) != nullptr) {
        return Kind::VirtualTransaction;
    }
    if (dynamic_cast<const IAPTransaction*>(&entry) != nullptr) {
        return Kind::IAPTransaction;
    }
    if (dynamic_cast<const Store*>(&entry) != nullptr) {
        return Kind::Store;
    }
    if (dynamic_cast<const GameParameter*>(&entry) != nullptr) {
        return Kind::GameParameter;
    }
    throw std::invalid_argument('"' + entry.key + "\" is of no kind that an image holds");
}

// The fields of each kind of entry, in the order in which they lie in an image: one list for the
// writer and the reader. A store's transactions come after every entry, as they follow it.
template <class Archive>
void Fields(Archive& archive, CatalogItem& entry) {
    // The key is not listed, as the reader needs it to add the entry before there are fields to
    // fill. Store and GameParameter have no overload of their own and end up here.
    archive(entry.displayName);
    archive(entry.tags);
    archive(entry.staticProperties);
}

template <class Archive>
void Fields(Archive& archive, Currency& currency) {
    // The cast picks the overload for the base; without it this function would call itself without
    // end.
    Fields(archive, static_cast<CatalogItem&>(currency));
    archive(currency.initialBalance);
}

template <class Archive>
void Fields(Archive& archive, InventoryItemDefinition& item) {
    Fields(archive, static_cast<CatalogItem&>(item));
    // The field's type sets its width: this int takes four bytes, the std::int64_t of a currency's
    // balance eight. Changing a type changes the format.
    archive(item.initialAllocation);
    archive(item.defaultProperties);
}

template <class Archive>
void Fields(Archive& archive, BaseTransaction& transaction) {
    Fields(archive, static_cast<CatalogItem&>(transaction));
    archive(transaction.payout);
}

template <class Archive>
void Fields(Archive& archive, VirtualTransaction& transaction) {
    Fields(archive, static_cast<BaseTransaction&>(transaction));
    archive(transaction.costs);
}

// Numbers are written lowest byte first, whatever the machine.
class Writer {
public:
    explicit Writer(const Catalog& catalog) {
        const std::vector<const CatalogItem*> entries = catalog.GetItems();
        for (const CatalogItem* entry : entries) {
            // The size is taken before the insertion, so the first entry gets 0. The reader
            // arrives at the same numbers by appending entries as it reads them.
            indices_.emplace(entry, static_cast<std::uint32_t>(indices_.size()));
        }
        (*this)(catalog.tags);
        Count(entries.size());
        for (const CatalogItem* entry : entries) {
            const Kind kind = KindOf(*entry);
            Bytes(static_cast<std::uint8_t>(kind), 1);
            (*this)(entry->key);
            OfKind(kind, [&]<class T>(T*) {
                // Only read: the fields are listed once, for both ways.
                Fields(*this, const_cast<T&>(static_cast<const T&>(*entry)));
            });
        }
        // These lists do not say whose they are. The reader matches them by order, so the stores
        // must come here in the order that they have among all entries.
        for (const Store* store : catalog.GetItems<Store>()) {
            (*this)(store->transactions);
        }
    }

    std::string image() && { return std::move(out_); }

    void operator()(const std::string& text) {
        Count(text.size());
        out_ += text;
    }
    void operator()(std::int64_t number) { Bytes(static_cast<std::uint64_t>(number), 8); }
    // Negative numbers go out in two's complement: -2 becomes FE FF FF FF.
    void operator()(int number) { Bytes(static_cast<std::uint32_t>(number), 4); }

    void operator()(const std::vector<std::string>& texts) {
        Count(texts.size());
        for (const std::string& text : texts) {
            (*this)(text);
        }
    }

    void operator()(const Properties& properties) {
        Count(properties.size());
        for (const auto& [name, property] : properties) {
            (*this)(name);
            // Held in a variable, as the text taken below is a reference into it.
            const nlohmann::ordered_json value = property.ToJson();
            if (value.is_boolean()) {
                Bytes(static_cast<std::uint8_t>(Type::Boolean), 1);
                Bytes(value.get<bool>() ? 1 : 0, 1);
            } else if (value.is_number_integer()) {
                Bytes(static_cast<std::uint8_t>(Type::Whole), 1);
                (*this)(value.get<std::int64_t>());
            } else if (value.is_number_float()) {
                Bytes(static_cast<std::uint8_t>(Type::Real), 1);
                // The bits are copied, so that the number comes back exactly.
                Bytes(std::bit_cast<std::uint64_t>(value.get<double>()), 8);
            } else {
                Bytes(static_cast<std::uint8_t>(Type::Text), 1);
                (*this)(value.get_ref<const std::string&>());
            }
        }
    }

    void operator()(const std::vector<Exchange>& exchanges) {
        Count(exchanges.size());
        for (const auto& [tradable, amount] : exchanges) {
            // at() throws for a definition that is not among the catalog's entries.
            Bytes(indices_.at(tradable), 4);
            (*this)(amount);
        }
    }

    void operator()(const std::vector<const BaseTransaction*>& transactions) {
        Count(transactions.size());
        for (const BaseTransaction* transaction : transactions) {
            Bytes(indices_.at(transaction), 4);
        }
    }

private:
    void Count(size_t count) { Bytes(static_cast<std::uint32_t>(count), 4); }

    void Bytes(std::uint64_t value, int count) {
        // Bytes(258, 4) appends 02 01 00 00.
        for (int byte = 0; byte < count; ++byte) {
            out_ += static_cast<char>((value >> (8 * byte)) & 0xFF);
        }
    }

    std::string out_;
    std::unordered_map<const CatalogItem*, std::uint32_t> indices_;
};

class Reader {
public:
    explicit Reader(std::string_view image) : in_(image) {
        (*this)(catalog_.tags);
        const std::uint32_t count = Count();
        entries_.reserve(count);
        for (std::uint32_t index = 0; index < count; ++index) {
            const auto kind = static_cast<Kind>(Bytes(1));
            std::string key;
            (*this)(key);
            OfKind(kind, [&]<class T>(T*) {
                // The exchanges and the reader's lists keep the entry's address, so it must stay
                // put while others are added and when the catalog is moved out.
                T& entry = catalog_.Add<T>(std::move(key));
                Fields(*this, entry);
                // Entered only after its fields are read, so an exchange can refer only to earlier
                // entries: the third entry may name 0 and 1, while 2 makes Entry() throw.
                entries_.push_back(&entry);
                if constexpr (std::is_same_v<T, Store>) {
                    stores_.push_back(&entry);
                }
            });
        }
        // A store may stand before its transactions, so the lists are filled once all entries have
        // their numbers.
        for (Store* store : stores_) {
            (*this)(store->transactions);
        }
        if (!in_.empty()) {
            throw std::invalid_argument("the catalog's image goes on past its end");
        }
    }

    Catalog catalog() && { return std::move(catalog_); }

    void operator()(std::string& text) {
        const std::uint32_t size = Count();
        // The bytes are copied, so the catalog does not depend on the image after it is read.
        text = Take(size);
    }
    void operator()(std::int64_t& number) { number = static_cast<std::int64_t>(Bytes(8)); }
    // Narrowing to 32 bits with a sign first brings a negative number back: FE FF FF FF is -2
    // again.
    void operator()(int& number) { number = static_cast<std::int32_t>(Bytes(4)); }

    void operator()(std::vector<std::string>& texts) {
        texts.resize(Count());
        for (std::string& text : texts) {
            (*this)(text);
        }
    }

    void operator()(Properties& properties) {
        for (std::uint32_t count = Count(); count > 0; --count) {
            std::string name;
            (*this)(name);
            // Names arrive in the order in which the writer went through its map, so the end is
            // the fitting hint.
            properties.emplace_hint(properties.end(), std::move(name), ReadProperty());
        }
    }

    void operator()(std::vector<Exchange>& exchanges) {
        exchanges.resize(Count());
        for (Exchange& exchange : exchanges) {
            exchange.tradableDefinition = static_cast<const TradableDefinition*>(Entry());
            (*this)(exchange.amount);
        }
    }

    void operator()(std::vector<const BaseTransaction*>& transactions) {
        transactions.resize(Count());
        for (const BaseTransaction*& transaction : transactions) {
            transaction = static_cast<const BaseTransaction*>(Entry());
        }
    }

private:
    Property ReadProperty() {
        switch (static_cast<Type>(Bytes(1))) {
            case Type::Boolean: return Bytes(1) != 0;
            case Type::Whole: return static_cast<std::int64_t>(Bytes(8));
            case Type::Real: return std::bit_cast<double>(Bytes(8));
            case Type::Text: {
                std::string text;
                (*this)(text);
                return text;
            }
        }
        throw std::invalid_argument("the catalog's image has a property of no type");
    }

    const CatalogItem* Entry() {
        const std::uint32_t index = Count();
        if (index >= entries_.size()) {
            throw std::invalid_argument("the catalog's image refers to an entry that it lacks");
        }
        return entries_[index];
    }

    std::uint32_t Count() { return static_cast<std::uint32_t>(Bytes(4)); }

    std::string_view Take(size_t size) {
        // Reads of numbers and texts alike pass through here, so this one check covers the end of
        // the image for them all.
        if (size > in_.size()) {
            throw std::invalid_argument("the catalog's image ends too soon");
        }
        const std::string_view taken = in_.substr(0, size);
        in_.remove_prefix(size);
        return taken;
    }

    std::uint64_t Bytes(int count) {
        std::uint64_t value = 0;
        const std::string_view bytes = Take(static_cast<size_t>(count));
        for (int byte = 0; byte < count; ++byte) {
            // A plain char may be signed, and FF would then spread ones over the higher bytes. The
            // bytes 02 01 00 00 give 2 + (1 << 8) = 258.
            value |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
        return value;
    }

    std::string_view in_;
    Catalog catalog_;
    std::vector<CatalogItem*> entries_;
    std::vector<Store*> stores_;
};

}  // namespace

std::string WriteCatalogImage(const Catalog& catalog) { return Writer(catalog).image(); }

Catalog ReadCatalogImage(std::string_view image) { return Reader(image).catalog(); }

}  // namespace zidu::economy

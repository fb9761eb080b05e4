/*
 * Reads and writes the JSON form of a record. FromJson is strict: apart from the notes, a missing
 * field, a wrong type or a negative amount rejects the whole text, and each of these surfaces as
 * RecordError. ToJson writes fields in a fixed order, including some lists and a version that
 * FromJson does not read.
 */
#include "platform/economy/record.h"

#include <nlohmann/json.hpp>

namespace zidu::economy {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int kVersion = 1;

const json::array_t& List(const json& object, const char* name) {
    return object.at(name).get_ref<const json::array_t&>();
}

std::int64_t Amount(const json& object, const char* name) {
    // Goes through Property because a plain get would cut 2.5 down to 2, while AsLong throws for
    // it.
    const std::int64_t amount = Property::FromJson(object.at(name)).AsLong();
    if (amount < 0) {
        throw std::out_of_range(std::string("a negative ") + name);
    }
    return amount;
}

Record::Item ReadItem(const json& stored) {
    Record::Item item{stored.at("definitionKey"), stored.at("id"), Amount(stored, "quantity")};
    for (const json& property : List(stored, "mutableProperties")) {
        // emplace keeps the first value if a key is listed twice.
        item.mutableProperties.emplace(property.at("key").get<std::string>(),
                                       Property::FromJson(property.at("value")));
    }
    return item;
}

// Field by field, since nested initialiser lists are slow to build.
ordered_json WriteItem(const Record::Item& item) {
    ordered_json stored;
    stored["definitionKey"] = item.definitionKey;
    stored["id"] = item.id;
    stored["quantity"] = item.quantity;
    // ordered_json keeps its fields in a vector, so adding another field to `stored` could leave
    // this reference dangling. The properties are therefore filled in last.
    ordered_json& properties = stored["mutableProperties"] = ordered_json::array();
    for (const auto& [key, value] : item.mutableProperties) {
        ordered_json& property = properties.emplace_back();
        property["key"] = key;
        property["value"] = value.ToJson();
    }
    return stored;
}

}  // namespace

Record Record::FromJson(std::string_view text) {
    // Two handlers are needed, since json::exception is not a std::logic_error: the first covers
    // malformed text and missing or mistyped fields, the second what Property and Amount throw.
    try {
        const json stored = json::parse(text);
        Record record;
        for (const json& item : List(stored.at("inventoryManagerData"), "items")) {
            record.items.push_back(ReadItem(item));
        }
        for (const json& balance : List(stored.at("walletData"), "balances")) {
            record.balances.push_back({balance.at("currencyKey"), Amount(balance, "balance")});
        }
        // Records written before there were notes have none.
        if (const auto found = stored.find("notes"); found != stored.end()) {
            for (const auto& [key, text] : found->get_ref<const json::object_t&>()) {
                record.notes.emplace(key, text.get<std::string>());
            }
        }
        return record;
    } catch (const json::exception& error) {
        throw RecordError(error.what());
    } catch (const std::logic_error& error) {
        throw RecordError(error.what());
    }
}

std::string Record::ToJson() const {
    // An explicit empty array, so that a record without items or balances still passes List, which
    // accepts nothing but arrays.
    const auto none = ordered_json::array();
    ordered_json stored = {
        {"inventoryManagerData", {{"items", none}, {"itemLists", none}, {"itemMaps", none}}},
        {"walletData", {{"balances", none}}},
        {"rewardManagerData", {{"rewards", none}}},
        {"version", kVersion}};
    for (const Item& item : items) {
        stored["inventoryManagerData"]["items"].push_back(WriteItem(item));
    }
    for (const auto& [currencyKey, balance] : balances) {
        stored["walletData"]["balances"].push_back(
            {{"currencyKey", currencyKey}, {"balance", balance}});
    }
    if (!notes.empty()) {
        stored["notes"] = notes;
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw and nothing could
    // be saved.
    return stored.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace zidu::economy

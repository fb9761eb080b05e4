#pragma once

#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/economy/property_value.h"

namespace zidu::economy {

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a player owns, as it is saved.
struct Record {
    struct Item {
        std::string definitionKey;
        std::string id;
        std::int64_t quantity = 1;
        Properties mutableProperties;

        bool operator==(const Item&) const = default;
    };
    struct Balance {
        std::string currencyKey;
        std::int64_t balance = 0;

        bool operator==(const Balance&) const = default;
    };

    // Throws RecordError.
    static Record FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const Record&) const = default;

    std::vector<Item> items;
    std::vector<Balance> balances;
    // Texts that others keep in the record, by their own keys, so that one write of it holds a
    // change of what the player owns and the note of that change.
    std::map<std::string, std::string> notes;
};

}  // namespace zidu::economy

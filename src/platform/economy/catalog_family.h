#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zidu::economy {

// One repetition of a family's row: the values that its pattern's fields are filled with.
class FamilyRow {
public:
    // `index` is the repetition's place in a range of "n" that begins at `first`, or -1 for a row
    // that is not repeated.
    FamilyRow(const nlohmann::json& row, int first, int index);

    // Throws as nlohmann::json::at() does when the row has no such value.
    const nlohmann::json& at(std::string_view name) const;

private:
    const nlohmann::json* row_;
    nlohmann::json number_;
    int index_;
};

// A part of a family's pattern as one row fills it in. It is read where it lies: only a text with
// fields becomes a new value. What a row gives whole is taken as it is, never filled again.
class FilledValue {
public:
    struct Field;

    // Without a row, the value is taken as it is.
    FilledValue(const nlohmann::json& pattern, const FamilyRow* row)
        : pattern_(&pattern), row_(row) {}

    // The value filled in. A text that fields were written into is kept in `holder`, which must
    // outlive what is read from it.
    const nlohmann::json& Resolve(nlohmann::json& holder) const;

    // The value as a T, converted as nlohmann::json's get() converts it.
    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Text();
        } else {
            nlohmann::json holder;
            return Resolve(holder).template get<T>();
        }
    }

    // The values of a list. Throws as get() of a list would for what is not one.
    std::vector<FilledValue> Elements(nlohmann::json& holder) const;

    // The fields of an object in the order of their filled names, the last of a name winning, as a
    // JSON object holds them. A filled name is kept in `names`. Throws as get() of an object would
    // for what is not one.
    std::vector<Field> Fields(nlohmann::json& holder, std::deque<std::string>& names) const;

private:
    std::string Text() const;

    const nlohmann::json* pattern_;
    const FamilyRow* row_;
};

struct FilledValue::Field {
    std::string_view name;
    FilledValue value;
};

// The entries that one element of a catalog file stands for. With "rows" it is a family: a pattern
// that is filled in once for each row.
//
//   {"key": "buyFrame{n}", "costs": [{"coin": "{price}"}],
//    "rows": [{"n": "2..3", "price": [500, 900]},
//             {"n": 6, "price": 50, "also": {"tags": ["Gem"]}}]}
//
// A text that is nothing but "{name}" takes the type of the row's value. A range in "n" repeats the
// row, and a list gives each repetition its own value. "also" is merged into the pattern.
//
// Every field of every row is looked up when it is made, so that whatever is wrong with the family
// is found before any of its entries is read.
class Family {
public:
    // Throws for a row that lacks a field of the pattern, or a range whose lists are not as long.
    explicit Family(const nlohmann::json& family);

    // The entries in order.
    const std::vector<FilledValue>& entries() const { return entries_; }

private:
    // Stable, as entries point into them.
    std::deque<nlohmann::json> patterns_;
    std::deque<FamilyRow> rows_;
    std::vector<FilledValue> entries_;
};

}  // namespace zidu::economy

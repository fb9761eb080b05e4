#include "platform/economy/catalog_family.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace zidu::economy {
namespace {

using nlohmann::json;

void Merge(json& target, const json& extra) {
    for (const auto& [name, value] : extra.items()) {
        json& field = target[name];
        if (field.is_array()) {
            field.insert(field.end(), value.begin(), value.end());
        } else if (field.is_object()) {
            field.update(value);
        } else {
            field = value;
        }
    }
}

// Writes the text with the row's values in place of its fields into `filled`; or, when the text is
// nothing but one field, gives that value itself, which keeps its type.
const json* FillText(std::string_view pattern, const FamilyRow& row, std::string& filled) {
    filled.assign(pattern);
    for (size_t open = 0; (open = filled.find('{', open)) != std::string::npos;) {
        const size_t length = filled.find('}', open) + 1 - open;
        const json& value = row.at(std::string_view(filled).substr(open + 1, length - 2));
        if (length == filled.size()) {
            return &value;
        }
        // A whole number is written as JSON writes it, without the cost of its writer.
        std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 2> digits{};
        std::string dumped;
        std::string_view written;
        if (value.is_string()) {
            written = value.get_ref<const std::string&>();
        } else if (value.is_number_unsigned() || value.is_number_integer()) {
            const auto end =
                value.is_number_unsigned()
                    ? std::to_chars(digits.begin(), digits.end(), value.get<std::uint64_t>())
                    : std::to_chars(digits.begin(), digits.end(), value.get<std::int64_t>());
            written = {digits.data(), end.ptr};
        } else {
            written = dumped = value.dump();
        }
        filled.replace(open, length, written);
        open += written.size();
    }
    return nullptr;
}

// A text of the pattern filled in, which must stay a text.
std::string FilledText(std::string_view pattern, const FamilyRow& row) {
    std::string filled;
    const json* whole = FillText(pattern, row, filled);
    return whole != nullptr ? whole->get<std::string>() : filled;
}

// Most texts of a pattern have no field to fill, and are read as they are.
bool HasField(const std::string& text) { return text.find('{') != std::string::npos; }

// Fills in every text of the pattern for the row and keeps none of it, so that what would fail as
// one of the family's entries is read fails here, naming the family; the first fault found is the
// first in the pattern's order. The names of fields go to `names`: only they can fail in a later
// repetition of the row, whose values may be of another type.
void CheckFill(const json& pattern, const FamilyRow& row, std::vector<const std::string*>& names) {
    if (pattern.is_string()) {
        if (const auto& text = pattern.get_ref<const std::string&>(); HasField(text)) {
            std::string filled;
            FillText(text, row, filled);
        }
    } else if (pattern.is_array()) {
        for (const json& value : pattern) {
            CheckFill(value, row, names);
        }
    } else if (pattern.is_object()) {
        // An object's field is filled before its name.
        for (auto field = pattern.begin(); field != pattern.end(); ++field) {
            CheckFill(field.value(), row, names);
            if (HasField(field.key())) {
                FilledText(field.key(), row);
                names.push_back(&field.key());
            }
        }
    }
}

// The repetitions of a row: the first number of its range of "n" and how many, or none for a row
// that is not repeated.
struct Range {
    int first = 0;
    int count = 1;
    bool repeated = false;
};

Range RangeOf(const json& row) {
    if (!row.contains("n") || !row["n"].is_string()) {
        return {};
    }
    const std::string range = row["n"];
    const int first = std::stoi(range);
    const int count = std::stoi(range.substr(range.find("..") + 2)) - first + 1;
    // A range that runs backwards is refused in the words that it always was.
    if (count < 0) {
        throw std::length_error("cannot create std::vector larger than max_size()");
    }
    for (const auto& [name, values] : row.items()) {
        if (values.is_array() && std::ssize(values) != count) {
            throw std::invalid_argument(fmt::format("\"{}\" needs {} values", name, count));
        }
    }
    return {first, count, true};
}

}  // namespace

FamilyRow::FamilyRow(const json& row, int first, int index)
    : row_(&row), number_(first + index), index_(index) {}

const json& FamilyRow::at(std::string_view name) const {
    if (index_ >= 0 && name == "n") {
        return number_;
    }
    if (const auto found = row_->find(name); found != row_->end()) {
        return index_ >= 0 && found->is_array() ? (*found)[index_] : *found;
    }
    return row_->at(name);
}

std::string FilledValue::Text() const {
    if (row_ != nullptr && pattern_->is_string()) {
        if (const auto& text = pattern_->get_ref<const std::string&>(); HasField(text)) {
            return FilledText(text, *row_);
        }
    }
    return pattern_->get<std::string>();
}

const json& FilledValue::Resolve(json& holder) const {
    if (row_ != nullptr && pattern_->is_string()) {
        if (const auto& text = pattern_->get_ref<const std::string&>(); HasField(text)) {
            std::string filled;
            if (const json* whole = FillText(text, *row_, filled)) {
                return *whole;
            }
            holder = std::move(filled);
            return holder;
        }
    }
    return *pattern_;
}

std::vector<FilledValue> FilledValue::Elements(json& holder) const {
    const json& value = Resolve(holder);
    if (!value.is_array()) {
        value.get<json::array_t>();
    }
    const FamilyRow* row = &value == pattern_ ? row_ : nullptr;
    std::vector<FilledValue> elements;
    elements.reserve(value.size());
    for (const json& element : value) {
        elements.emplace_back(element, row);
    }
    return elements;
}

std::vector<FilledValue::Field> FilledValue::Fields(json& holder,
                                                    std::deque<std::string>& names) const {
    const json& value = Resolve(holder);
    if (!value.is_object()) {
        value.get<json::object_t>();
    }
    const FamilyRow* row = &value == pattern_ ? row_ : nullptr;
    std::vector<Field> fields;
    fields.reserve(value.size());
    bool renamed = false;
    for (auto field = value.begin(); field != value.end(); ++field) {
        const std::string& name = field.key();
        if (row != nullptr && HasField(name)) {
            renamed = true;
            fields.push_back({names.emplace_back(FilledText(name, *row)), {field.value(), row}});
        } else {
            fields.push_back({name, {field.value(), row}});
        }
    }
    if (renamed) {
        std::ranges::stable_sort(fields, {}, &Field::name);
        // Of the fields that a name was filled into, the one filled last is the one kept.
        const auto last = std::ranges::unique(fields.rbegin(), fields.rend(), {}, &Field::name);
        fields.erase(fields.begin(), last.begin().base());
    }
    return fields;
}

Family::Family(const json& family) {
    static const json oneRow = json::array({json::object()});
    const auto rowsFound = family.find("rows");
    const json& rows = rowsFound != family.end() ? *rowsFound : oneRow;
    json& common = patterns_.emplace_back(json::object());
    for (auto field = family.begin(); field != family.end(); ++field) {
        if (field.key() != "rows") {
            common[field.key()] = field.value();
        }
    }
    std::vector<const std::string*> names;
    for (const json& row : rows) {
        const json* pattern = &common;
        if (const json also = row.value("also", json::object()); !also.empty()) {
            pattern = &patterns_.emplace_back(common);
            Merge(patterns_.back(), also);
        }
        const Range range = RangeOf(row);
        for (int index = 0; index < range.count; ++index) {
            const FamilyRow& filling =
                rows_.emplace_back(row, range.first, range.repeated ? index : -1);
            if (index == 0) {
                names.clear();
                CheckFill(*pattern, filling, names);
            } else {
                for (const std::string* name : names) {
                    FilledText(*name, filling);
                }
            }
            entries_.emplace_back(*pattern, &filling);
        }
    }
}

}  // namespace zidu::economy

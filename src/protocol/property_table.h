#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zidu {

using PropertyValue = std::variant<std::string, std::int32_t>;

// The custom properties of a room or a player, in the order in which their keys first appeared.
class PropertyTable {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    PropertyTable() = default;
    PropertyTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    const PropertyValue* Find(std::string_view key) const {
        for (const auto& [name, value] : entries_) {
            if (IsKey(name, key)) {
                return &value;
            }
        }
        return nullptr;
    }

    // None when the key is absent or holds an integer.
    const std::string* FindText(std::string_view key) const {
        return std::get_if<std::string>(Find(key));
    }

    void Set(std::string_view key, PropertyValue value) {
        for (auto& [name, old] : entries_) {
            if (IsKey(name, key)) {
                old = std::move(value);
                return;
            }
        }
        entries_.emplace_back(key, std::move(value));
    }

    // A value is copied into the one that it replaces, whose memory it may reuse.
    void Merge(const PropertyTable& changes) {
        for (const auto& [key, value] : changes.entries_) {
            if (PropertyValue* old = FindOwn(key)) {
                *old = value;
            } else {
                entries_.emplace_back(key, value);
            }
        }
    }

    void Reserve(size_t entries) { entries_.reserve(entries); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const PropertyTable&) const = default;

private:
    PropertyValue* FindOwn(std::string_view key) {
        return const_cast<PropertyValue*>(std::as_const(*this).Find(key));
    }

    // Keys are short and many differ in their last letter ("25", "26"), which is cheaper to look
    // at than a call to compare the whole.
    static bool IsKey(const std::string& name, std::string_view key) {
        return name.size() == key.size() && (key.empty() || name.back() == key.back()) &&
               std::string_view(name) == key;
    }

    std::vector<Entry> entries_;
};

}  // namespace zidu

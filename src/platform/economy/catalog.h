#pragma once

#include <memory>
#include <unordered_map>

#include "platform/economy/definitions.h"

namespace zidu::economy {

// Everything that can be owned, spent or bought. Every list comes in the order of the entries.
class Catalog {
public:
    // Throws when the key is taken, by an entry of any kind.
    template <class T>
    T& Add(std::string key) {
        auto entry = std::make_unique<T>();
        entry->key = std::move(key);
        if (!byKey_.try_emplace(entry->key, entry.get()).second) {
            throw std::invalid_argument("the key is used twice");
        }
        return static_cast<T&>(*entries_.emplace_back(std::move(entry)));
    }

    // None when no entry of that kind has the key.
    template <class T = CatalogItem>
    const T* Find(std::string_view key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : dynamic_cast<const T*>(found->second);
    }

    template <class T>
    T* FindToEdit(std::string_view key) {
        return const_cast<T*>(Find<T>(key));
    }

    template <class T = CatalogItem, std::predicate<const T&> Filter>
    std::vector<const T*> FindItems(const Filter& filter) const {
        std::vector<const T*> found;
        for (const auto& entry : entries_) {
            if (const auto* item = dynamic_cast<const T*>(entry.get()); item && filter(*item)) {
                found.push_back(item);
            }
        }
        return found;
    }

    template <class T = CatalogItem>
    std::vector<const T*> FindItems(std::string_view tag) const {
        return FindItems<T>([tag](const T& item) { return item.HasTag(tag); });
    }

    template <class T = CatalogItem>
    std::vector<const T*> GetItems() const {
        return FindItems<T>([](const T&) { return true; });
    }

    std::vector<std::string> tags;

private:
    std::vector<std::unique_ptr<CatalogItem>> entries_;
    // By the key that each entry holds, which never changes.
    std::unordered_map<std::string_view, const CatalogItem*> byKey_;
};

}  // namespace zidu::economy

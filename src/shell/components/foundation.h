#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/economy/definitions.h"
#include "shell/component.h"

namespace zidu {

struct EconomyInitialized : FoundationComponent<Unique, AnyAdded> {};
struct EconomyAllTags : FoundationComponent<Unique> {
    std::vector<std::string> values;
};

// The tags of the catalog entry that the entity stands for.
struct Tags : FoundationComponent<> {
    std::vector<std::string> values;

    // Whether it has all of them.
    bool Has(const auto&... tags) const {
        return ((std::ranges::count(values, std::string_view(tags)) > 0) && ...);
    }
};

struct GameParameter : FoundationComponent<> {
    const economy::GameParameter* value = nullptr;
};
struct GameParameterKey : FoundationComponent<> {
    std::string value;
    static constexpr std::tuple kPrimaryKeys{&GameParameterKey::value};
};

// On an item or a timer that goes at the end of the frame.
struct EconomyDestroyed : FoundationComponent<SelfAdded, DestroyAtCleanup> {};

struct RequestSaveFoundation : FoundationComponent<DestroyAtCleanup> {};

}  // namespace zidu

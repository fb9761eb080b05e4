#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ecs/component.h"
#include "platform/engine/type_name.h"

namespace zidu::ecs {

using Slot = std::uint32_t;
using KindId = std::uint16_t;

// The values of one kind by entity slot. They never move, so a reference to one stays valid
// whatever else is added.
class Values {
public:
    virtual ~Values() = default;
    virtual void Reset(Slot slot) = 0;
};

template <class C>
class ValuesOf final : public Values {
public:
    C& operator[](Slot slot) {
        if (slot / kPageSize >= pages_.size()) {
            pages_.resize(slot / kPageSize + 1);
        }
        auto& page = pages_[slot / kPageSize];
        if (!page) {
            page = std::make_unique<Page>();
        }
        return (*page)[slot % kPageSize];
    }
    void Reset(Slot slot) override { (*this)[slot] = C{}; }

private:
    static constexpr Slot kPageSize = 64;
    using Page = std::array<C, kPageSize>;
    std::vector<std::unique_ptr<Page>> pages_;
};

// A component type as the untyped core sees it.
struct Kind {
    std::string_view name;
    std::span<const Trait> traits;
    std::unique_ptr<Values> (*makeValues)();  // none for a flag
};

template <class Tag>
std::vector<Kind>& KindsOf() {
    static std::vector<Kind> kinds;
    return kinds;
}

template <class C>
KindId RegisterKind() {
    Kind kind{TypeName<C>(), C::traits(), nullptr};
    if constexpr (!std::is_empty_v<C>) {
        kind.makeValues = []() -> std::unique_ptr<Values> {
            return std::make_unique<ValuesOf<C>>();
        };
    }
    auto& kinds = KindsOf<typename C::WorldTag>();
    kinds.push_back(kind);
    return static_cast<KindId>(kinds.size() - 1);
}

// Using a component anywhere in the program registers it before main(), so there is no list of
// components to keep. The numbers differ between builds; no order may depend on them.
template <class C>
inline const KindId kKindOf = RegisterKind<C>();

}  // namespace zidu::ecs

#pragma once

#include <string_view>

#include "platform/ecs/component.h"

namespace zidu {

// The account and everything around the table; it lives as long as the application.
struct CoreWorld {
    static constexpr std::string_view kName = "Core";
};
// The mirror of the economy.
struct FoundationWorld {
    static constexpr std::string_view kName = "Foundation";
};
// One hand of a match and its room; it is reset between hands.
struct GameWorld {
    static constexpr std::string_view kName = "Game";
};
struct InputWorld {
    static constexpr std::string_view kName = "Input";
};
// What the screens announce.
struct UiWorld {
    static constexpr std::string_view kName = "Ui";
};

using enum ecs::Trait;

template <ecs::Trait... Traits>
using CoreComponent = ecs::Component<CoreWorld, Traits...>;
template <ecs::Trait... Traits>
using FoundationComponent = ecs::Component<FoundationWorld, Traits...>;
template <ecs::Trait... Traits>
using GameComponent = ecs::Component<GameWorld, Traits...>;
template <ecs::Trait... Traits>
using UiComponent = ecs::Component<UiWorld, Traits...>;

}  // namespace zidu

#pragma once

#include <concepts>
#include <span>
#include <tuple>
#include <type_traits>

namespace zidu::ecs {

// What a component's declaration may say about it.
enum class Trait {
    Unique,  // at most one entity holds it, and the world has accessors for it

    // Its events, delivered in the order declared. "Any" listeners hear every entity, "Self"
    // listeners the one they subscribed on.
    AnyAdded,
    AnyRemoved,
    SelfAdded,
    SelfRemoved,
    LateEvents,  // delivered after every other event of its world

    DestroyAtCleanup,  // the entity goes at the end of the frame
    RemoveAtCleanup,   // the component goes at the end of the frame
};

// The base of every component. One without fields is a flag. Fields named in a static tuple
// `kPrimaryKeys` identify their entity: no two may share a value, and World::EntityWith finds it.
template <class Tag, Trait... Traits>
struct Component {
    using WorldTag = Tag;
    static constexpr Trait kTraits[sizeof...(Traits) + 1]{Traits...};
    static constexpr std::span<const Trait> traits() { return {kTraits, sizeof...(Traits)}; }
    static constexpr bool Is(Trait trait) { return ((Traits == trait) || ...); }
};

template <class C, class Tag>
concept ComponentOf = std::same_as<typename C::WorldTag, Tag>;
template <class C, class Tag>
concept FlagOf = ComponentOf<C, Tag> && std::is_empty_v<C>;
template <class C, class Tag>
concept UniqueOf = ComponentOf<C, Tag> && C::Is(Trait::Unique);

template <class C>
concept HasPrimaryKeys = requires { C::kPrimaryKeys; };

template <class Member>
struct FieldTraits;
template <class Class, class Type>
struct FieldTraits<Type Class::*> {
    using Owner = Class;
};
template <auto Field>
using ComponentWith = typename FieldTraits<decltype(Field)>::Owner;

}  // namespace zidu::ecs

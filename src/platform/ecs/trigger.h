#pragma once

#include "platform/ecs/collector.h"
#include "platform/ecs/entity.h"

namespace zidu::ecs {

// What wakes a reactive system, and what must still be true of the entity when the system runs.
template <class C, Change... Changes>
struct Trigger {
    using WorldTag = typename C::WorldTag;
    static void Watch(Collector& collector) { (collector.Watch(kKindOf<C>, Changes), ...); }
    static bool StillHolds(Entity<WorldTag>) { return true; }
};

// Added or replaced, and still there.
template <class C>
struct Added : Trigger<C, Change::Added> {
    static bool StillHolds(Entity<typename C::WorldTag> entity) { return entity.template Has<C>(); }
};

// Removed, or its entity destroyed, and not back.
template <class C>
struct Removed : Trigger<C, Change::Removed> {
    static bool StillHolds(Entity<typename C::WorldTag> entity) {
        return !entity.template Has<C>();
    }
};

// Added or replaced, even if it has gone again.
template <class C>
using EverAdded = Trigger<C, Change::Added>;

template <class C>
using AddedOrRemoved = Trigger<C, Change::Added, Change::Removed>;

}  // namespace zidu::ecs

#pragma once

#include <span>
#include <tuple>

#include "platform/ecs/feature.h"
#include "platform/ecs/trigger.h"
#include "shell/contexts.h"

namespace zidu {

using ecs::Added;
using ecs::AddedOrRemoved;
using ecs::EverAdded;
using ecs::Feature;
using ecs::Removed;

// Has any of Initialize(), Execute() for every frame, and Cleanup().
struct System : WorldAccess {};

// Has Execute(Batch), called once in a frame in which something matched a trigger, or
// Execute(Entity), called for each entity that did. An optional Filter(Entity) narrows them down.
template <class First, class... Others>
struct ReactiveSystem : System {
    using World = ecs::World<typename First::WorldTag>;
    using Entity = typename World::Entity;
    using Batch = std::span<const Entity>;

    World& world() const { return std::get<World&>(std::tie(core, foundation, game, ui)); }

    static void WatchTriggers(ecs::Collector& collector) {
        (First::Watch(collector), ..., Others::Watch(collector));
    }
    static bool MatchesTrigger(Entity entity) {
        return (First::StillHolds(entity) || ... || Others::StillHolds(entity));
    }
};

}  // namespace zidu

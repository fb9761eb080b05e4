#pragma once

#include "economy/foundation/zidu_economy_init.h"
#include "shell/components/foundation.h"
#include "shell/delayed_call.h"
#include "shell/systems.h"

namespace zidu {

// Runs once, in the first frame in which the economy is ready.
using LoaderSystem = ReactiveSystem<Added<EconomyInitialized>>;

// Gives the entity the tags of the catalog entry that its component's `Field` points to.
template <auto Field>
struct AddTagSystem : ReactiveSystem<Added<ecs::ComponentWith<Field>>> {
    bool Filter(FoundationEntity entity) { return !entity.Has<Tags>(); }
    void Execute(FoundationEntity entity) {
        entity.Replace<Tags>((entity.Get<ecs::ComponentWith<Field>>().*Field)->tags);
    }
};

// The library reports from inside the call that made a change. The world hears of it at the start
// of the next frame, so that every system sees it exactly once.
template <class Write>
void ReportNextFrame(Write write) {
    ZiduTweenExtension::DummyCoroutine(
        0s, [write = std::move(write)] { write(Contexts::SharedInstance().foundation); });
}

// The same for a change that must be saved.
template <class Write>
void ReportChangeNextFrame(Write write) {
    ReportNextFrame([write = std::move(write)](FoundationContext& world) {
        write(world);
        world.Create<RequestSaveFoundation>();
    });
}

}  // namespace zidu

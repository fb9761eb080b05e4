/*
 * Gives each kind of world a short name and keeps one world of each kind together in Contexts. A
 * class derived from WorldAccess gets references to four of them and to the engine, so its methods
 * reach them without a lookup.
 */
#pragma once

#include "platform/ecs/world.h"
#include "platform/engine/singleton.h"
#include "shell/component.h"

namespace zidu {

using CoreContext = ecs::World<CoreWorld>;
using FoundationContext = ecs::World<FoundationWorld>;
using GameContext = ecs::World<GameWorld>;
using InputContext = ecs::World<InputWorld>;
using UiContext = ecs::World<UiWorld>;

using CoreEntity = CoreContext::Entity;
using FoundationEntity = FoundationContext::Entity;
using GameEntity = GameContext::Entity;
using UiEntity = UiContext::Entity;

struct Contexts : Singleton<Contexts> {
    static Contexts& SharedInstance() { return instance(); }

    CoreContext core;
    FoundationContext foundation;
    GameContext game;
    InputContext input;
    UiContext ui;
};

// A base that puts the current application's worlds and engine at hand, for systems and services.
struct WorldAccess {
    // Bound once, while the derived object is being made, so the engine must be current by then.
    Engine& engine = Engine::Current();
    CoreContext& core = Contexts::SharedInstance().core;
    FoundationContext& foundation = Contexts::SharedInstance().foundation;
    GameContext& game = Contexts::SharedInstance().game;
    UiContext& ui = Contexts::SharedInstance().ui;
};

}  // namespace zidu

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
    static Contexts& sharedInstance() { return instance(); }

    CoreContext core;
    FoundationContext foundation;
    GameContext game;
    InputContext input;
    UiContext ui;
};

// A base that puts the current application's worlds and engine at hand, for systems and services.
struct WorldAccess {
    Engine& engine = Engine::Current();
    CoreContext& core = Contexts::sharedInstance().core;
    FoundationContext& foundation = Contexts::sharedInstance().foundation;
    GameContext& game = Contexts::sharedInstance().game;
    UiContext& ui = Contexts::sharedInstance().ui;
};

}  // namespace zidu

/*
 * Checks that the app survives a reset of the game world, even one in which something throws, and
 * that idle frames allocate nothing. MusicState in the core world is the probe for the resets: if
 * a change to it reaches the mixer after a step, the systems are running.
 */
#include "app/game_controller.h"

#include "shell/components/settings.h"
#include "shell/scene_view.h"
#include "shell/zidu_view_service.h"
#include "support/allocations.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using GameControllerTest = GameTest;

struct CountingView final : AnyView {
    void CreateAnyView() override {
        ++subscriptions;
        if (fails) {
            throw std::runtime_error("cannot subscribe");
        }
    }
    bool fails = false;
    int subscriptions = 0;
};

// Throws as its entity is destroyed, which overwrites the value with an empty one.
struct Fuse {
    Fuse() = default;
    explicit Fuse(bool isLit) : lit(isLit) {}
    Fuse(const Fuse&) = default;
    // Takes the other's state before throwing, so a fuse blows once: assigning Fuse() to a lit one
    // throws and leaves it unlit. Copy construction never throws, which lets a lit fuse be put
    // into a component.
    Fuse& operator=(const Fuse& other) {
        if (std::exchange(lit, other.lit)) {
            throw std::runtime_error("the fuse blew");
        }
        return *this;
    }
    bool lit = false;
};
struct Fragile : GameComponent<AnyAdded> {
    Fuse fuse;
};

TEST_F(GameControllerTest, AResetDropsWhatWasCollectedAndLeavesEverythingListening) {
    player.Launch();
    core().Replace<MusicState>(1);
    simulation.Step();
    CountingView failing;
    CountingView sound;
    failing.fails = true;
    ZiduViewService::instance().anyViews.emplace_back(&failing);
    ZiduViewService::instance().anyViews.emplace_back(&sound);

    const GameEntity old = game().Create();
    // No step follows before the reset, so this change is still waiting to be handled when the
    // collectors are emptied.
    core().Replace<MusicState>(0);
    GameController::instance().ResetGameContext();
    simulation.Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(player.mixer->muted["Music"]) << "the core world's collectors were emptied too";
    EXPECT_EQ(TakeLogged("cannot subscribe"), 1);
    // The other view's exception did not cost this one its call.
    EXPECT_EQ(sound.subscriptions, 1);

    // The same change, made after the reset, does reach the mixer.
    core().Replace<MusicState>(0);
    simulation.Step();
    EXPECT_TRUE(player.mixer->muted["Music"]);
}

TEST_F(GameControllerTest, AResetThatFailsIsLoggedAndSwitchesTheSystemsOnAgain) {
    player.Launch();
    const Owner view;
    const Subscription before = game().OnAny<Fragile>(view, [] {});
    game().Create<Fragile>(Fuse(true));

    GameController::instance().ResetGameContext();
    EXPECT_EQ(TakeLogged("the fuse blew"), 1);
    EXPECT_FALSE(before.IsActive());
    core().Replace<MusicState>(0);
    simulation.Step();
    EXPECT_TRUE(player.mixer->muted["Music"]);
}

TEST_F(GameControllerTest, AnIdleFrameAllocatesNothing) {
    player.Launch();
    simulation.Wait(5s);
    // Shows that the counter works at all: 99 characters don't fit inside a std::string object and
    // need the heap.
    ASSERT_GT(CountAllocations([&] { core().Replace<CoreLanguage>(std::string(99, 'x')); }), 0);
    core().Replace<CoreLanguage>("en");
    // Lets the language change settle, so that its work isn't counted against the idle frames.
    simulation.Wait(1s);

    Engine& engine = player.engine();
    EXPECT_EQ(CountAllocations([&] {
                  for (int frame = 0; frame < 20; ++frame) {
                      engine.RunFrame(Simulation::kFrame);
                  }
              }),
              0);
}

}  // namespace
}  // namespace zidu

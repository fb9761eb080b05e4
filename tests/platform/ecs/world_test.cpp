/*
 * Checks the rules of the entity world: handles, unique components, keys, reactive systems, events
 * and cleanup. The components below exist only for these tests, and their template arguments
 * choose which events and cleanup they get. Changes made to the game are collected and reach the
 * spies and listeners only when RunSystems is called, so most tests make their changes first, run
 * once and then compare seen or heard with what they expect.
 */
#include <gmock/gmock.h>

#include "platform/ecs/generated_systems.h"
#include "shell/systems.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Apple : GameComponent<AnyAdded, AnyRemoved, SelfAdded, SelfRemoved> {
    int value = 0;
};
struct ApplePie : GameComponent<AnyAdded> {};
// First by name but marked for late events, so that a test can tell the two orders apart.
struct Aardvark : GameComponent<AnyAdded, LateEvents> {};
struct Crown : GameComponent<Unique> {};
struct Score : GameComponent<Unique> {
    int value = 0;
};
struct Level : GameComponent<Unique, AnyAdded> {
    int value = 0;
};
struct Spark : GameComponent<RemoveAtCleanup> {};
struct Letter : GameComponent<DestroyAtCleanup> {};
// Each member listed is a key by itself, not the pair of them: a second badge with number 1 is
// refused even if its name differs.
struct Badge : GameComponent<> {
    int number = 0;
    std::string name;
    static constexpr std::tuple kPrimaryKeys{&Badge::number, &Badge::name};
};

// Hands each entity that its triggers collect to a function given by the test.
template <class... Triggers>
struct SpySystem : ReactiveSystem<Triggers...> {
    std::function<void(GameEntity)> action;
    void Execute(GameEntity entity) { action(entity); }
};

class EcsTest : public EngineTest {
protected:
    template <class... Triggers>
    void Spy(std::function<void(GameEntity)> action = {}) {
        // The entity is noted before the action runs, so it counts as seen even when the action
        // throws.
        systems.AddRow<SpySystem<Triggers...>>("Spy", [this, action](GameEntity entity) {
            seen.push_back(entity);
            if (action) {
                action(entity);
            }
        });
    }
    // Needed only by the tests that listen for events or expect cleanup; the spies work without
    // it.
    void AddGeneratedSystems() {
        systems.Add(ecs::EventSystems(game.storage())).Add(ecs::CleanupSystems(game.storage()));
    }
    // Runs one frame and empties seen, so that each call returns only what its own run collected.
    std::vector<GameEntity> RunSystems() {
        systems.Execute();
        systems.Cleanup();
        return std::exchange(seen, {});
    }

    Contexts contexts;
    GameContext& game = contexts.game;
    Feature systems;
    std::vector<GameEntity> seen;
    std::vector<std::string> heard;
};

TEST_F(EcsTest, MisuseThrowsAndAnOldHandleNeverMatchesARecycledEntity) {
    const GameEntity old = game.Create<Apple>(1);
    EXPECT_THROW(old.Add<Apple>(2), ecs::Error);
    EXPECT_THROW(old.Get<Score>(), ecs::Error);
    EXPECT_THROW(old.Remove<Score>(), ecs::Error);

    // Reset ends every entity, and a new one may take the place of an old one. The old handle must
    // then be dead and not point at the newcomer.
    game.Reset();
    const GameEntity recycled = game.Create<Apple>(3);
    EXPECT_FALSE(old);
    EXPECT_FALSE(old.Has<Apple>());
    EXPECT_THROW(old.Replace<Apple>(4), ecs::Error);
    // On a dead handle this does nothing, whereas Replace throws. The entity made after the reset
    // has to survive it.
    old.Destroy();
    EXPECT_EQ(recycled.Get<Apple>().value, 3);
}

TEST_F(EcsTest, UniqueComponentsAreEnforcedByTheWorldOnly) {
    // Replace on the game creates the holder if there is none, while Set insists that there is
    // none yet.
    const GameEntity holder = game.Replace<Score>(1).Add<Apple>(5);
    EXPECT_THAT([&] { game.Set<Score>(2); },
                testing::ThrowsMessage<ecs::Error>(testing::StartsWith(
                    "Could not set Score!\nGame already has an entity with ScoreComponent!")));
    // The entity that holds the component is destroyed, its Apple included, and not just the Score
    // removed.
    game.Clear<Score>();
    EXPECT_FALSE(holder);

    EXPECT_EQ(game.Raise<Crown>(), game.Raise<Crown>());
    // Create does not check for uniqueness, so there are now two crowns, and the error comes only
    // when the one holder is asked for.
    game.Create<Crown>();
    EXPECT_THROW(game.Holder<Crown>(), ecs::Error);
}

TEST_F(EcsTest, KeysFollowReplacementAndStayDistinct) {
    const GameEntity badge = game.Create<Badge>(1, "old");
    badge.Replace<Badge>(1, "new");
    EXPECT_EQ(game.EntityWith<&Badge::name>("new"), badge);
    EXPECT_FALSE(game.EntityWith<&Badge::name>("old"));
    EXPECT_THROW(game.Create<Badge>(1, "other"), ecs::Error);
    EXPECT_THAT(game.EntitiesWith<&Badge::number>(2), IsEmpty());
}

TEST_F(EcsTest, ASystemSeesEachChangedEntityOnceInFirstChangeOrder) {
    Spy<Added<Apple>, Added<Crown>>();
    const GameEntity first = game.Create();
    const GameEntity second = game.Create<Apple>(1);
    first.Raise<Crown>();
    second.Replace<Apple>(2);
    // Gone before the systems run, so it is not handed to them.
    game.Create<Apple>(3).Destroy();
    // The second entity got its Apple before the first got its Crown, so it leads. Its two changes
    // count as one.
    EXPECT_THAT(RunSystems(), ElementsAre(second, first));

    // The first entity has its Crown already, so raising it again is no change, while replacing an
    // Apple counts as adding it even if the value is the same.
    first.Raise<Crown>();
    second.Replace<Apple>(2);
    EXPECT_THAT(RunSystems(), ElementsAre(second));
}

TEST_F(EcsTest, DestroyingCountsAsRemovingAndOwnChangesWaitForTheNextRun) {
    // The action itself causes the change that the spy waits for. If that were seen in the same
    // run, the run would not end.
    Spy<Removed<Apple>>([&](GameEntity) { game.Create<Apple>(0).Destroy(); });
    const GameEntity doomed = game.Create<Apple>(1);
    doomed.Destroy();
    EXPECT_THAT(RunSystems(), ElementsAre(doomed));
    EXPECT_EQ(RunSystems().size(), 1U);

    // Changes made while the systems are inactive are not kept for later, and the one left over
    // from the last run is dropped too.
    systems.SetReactiveSystemsActive(false);
    game.Create<Apple>(1).Destroy();
    systems.SetReactiveSystemsActive(true);
    EXPECT_THAT(RunSystems(), IsEmpty());
}

TEST_F(EcsTest, ASystemThatThrowsIsLoggedAndTheFrameGoesOn) {
    // The entity has no Score, so this action throws. The second spy must still run, which makes
    // two entries in seen.
    Spy<Added<Apple>>([](GameEntity entity) { entity.Get<Score>(); });
    Spy<Added<Apple>>();
    game.Create<Apple>(1);
    EXPECT_EQ(RunSystems().size(), 2U);
    EXPECT_EQ(TakeLogged("Spy: Score in Game"), 1);
}

TEST_F(EcsTest, EventsComeByNameWithTheLastValueAndCleanupFollows) {
    AddGeneratedSystems();
    const GameEntity entity = game.Create().Raise<Aardvark, ApplePie, Spark>();
    const GameEntity letter = game.Create<Letter>();
    game.OnAny<Aardvark>(owner, [&] { heard.emplace_back("late"); });
    game.OnAny<ApplePie>(owner, [&] { heard.emplace_back("pie"); });
    entity.On<Apple>(owner, [&] { heard.emplace_back("self"); });
    game.OnAny<Apple>(owner,
                      [&](const Apple& apple) { heard.push_back(std::to_string(apple.value)); });
    // Both changes come before the run, so the listeners are told once, with the value 2.
    entity.Add<Apple>(1).Replace<Apple>(2);
    game.Create<Apple>(7);

    RunSystems();
    // Events go by component name, so Apple is before ApplePie, and Aardvark is last because it is
    // late. For one component, those who listen to any entity are told before those of the entity
    // itself.
    EXPECT_THAT(heard, ElementsAre("2", "7", "self", "pie", "late"));
    // Cleanup takes the Spark off its entity, which lives on, but destroys the Letter's entity
    // whole.
    EXPECT_TRUE(entity && !entity.Has<Spark>());
    EXPECT_FALSE(letter);
}

TEST_F(EcsTest, AFollowerHearsWhatTheWorldHoldsAtOnceAndThenEachChange) {
    AddGeneratedSystems();
    const auto hear = [&](const char* who) {
        return [&, who](const Level& level) { heard.push_back(who + std::to_string(level.value)); };
    };
    game.Follow<Level>(owner, hear("early "));
    EXPECT_THAT(heard, IsEmpty()) << "nothing is held yet";
    game.Replace<Level>(3);
    // This follower is told 3 at once. The early one never hears 3, since the value is 4 by the
    // time the systems run.
    game.Follow<Level>(owner, hear("late "));
    EXPECT_THAT(heard, ElementsAre("late 3"));
    game.Replace<Level>(4);
    RunSystems();
    EXPECT_THAT(heard, ElementsAre("late 3", "early 4", "late 4"));
}

TEST_F(EcsTest, SubscriptionsEndWithTheirEntityOwnerOrWorld) {
    AddGeneratedSystems();
    const GameEntity entity = game.Create<Apple>(1);
    // This subscription belongs to the entity and ends with it, so it does not hear of the removal
    // that the destruction causes.
    entity.OnRemoved<Apple>(owner, [&] { heard.emplace_back("self"); });
    game.OnAnyRemoved<Apple>(owner, [&] { heard.emplace_back("any"); });
    // The temporary owner is gone at the end of this statement, and the subscription with it.
    game.OnAnyRemoved<Apple>(Owner(), [&] { heard.emplace_back("gone"); });
    game.OnAnyRemoved<Apple>(owner, [&] { heard.emplace_back("cancelled"); }).Cancel();
    entity.Destroy();
    RunSystems();
    EXPECT_THAT(heard, ElementsAre("any"));

    // The reset ends the world's subscriptions even though their owner still lives, so the count
    // stays at the 1 from before.
    game.Reset();
    game.Create<Apple>(1).Destroy();
    RunSystems();
    EXPECT_EQ(heard.size(), 1U);
}

}  // namespace
}  // namespace zidu

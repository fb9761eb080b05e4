/*
 * Steps an engine by exact numbers of frames and checks which delays, coroutine tasks and tweens
 * have fired by then. The coroutines and callbacks append to one shared list, `order`, so both the
 * timing and the sequence can be read from it.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace zidu {
namespace {

using testing::ElementsAre;

class SchedulerTest : public EngineTest {
protected:
    Task Note(Seconds wait, std::string name) {
        co_await Delay(wait);
        order.push_back(name);
    }
    Task NoteAfterAFrame(Seconds wait, std::string name) {
        co_await NextFrame();
        co_await Note(wait, name);
    }
    static Task Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Task AwaitThrow() {
        co_await Throw();
        order.emplace_back("unreachable");
    }

    std::vector<std::string> order;
};

// Six frames of 1/60 s make 0.1 s, so nothing fires in five. "third" is launched first, but its
// delay begins a frame later and is a frame shorter, which puts it last among three due together.
TEST_F(SchedulerTest, DelaysDueTogetherFireInOneFrameInTheOrderTheyBegan) {
    owner.Run(NoteAfterAFrame(0.1s - 1.0s / 60, "third"));
    owner.After(0.1s, [&] { order.emplace_back("first"); });
    owner.Run(Note(0.1s, "second"));
    Step(5);
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre("first", "second", "third"));
}

TEST_F(SchedulerTest, NoDelayStillWaitsForTheNextFrame) {
    engine.Post(owner.token(), [&] { owner.Run(Note(0s, "later")); });
    Step();
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre("later"));
}

// The temporary owner dies at the end of its statement, and its task with it. The other task's
// exception passes through the `co_await` in `AwaitThrow`, so the line after that is not reached.
TEST_F(SchedulerTest, TasksEndWithTheirOwnerAndTheirFailuresAreLogged) {
    Owner().Run(Note(0s, "orphan"));
    owner.Run(AwaitThrow());
    Step(2);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(TakeLogged("broken"), 1);
}

TEST_F(SchedulerTest, TweensEaseOutAndAStoppedOneDoesNotComplete) {
    double value = 0;
    const Tween stopped =
        owner.Animate(1s, nullptr).OnComplete([&] { order.emplace_back("stopped"); });
    owner.Animate(0.0, 8.0, 1s, [&](double now) { value = now; }).OnComplete([&] {
        order.emplace_back("done");
    });
    Step(30);
    // Halfway through, easing out has covered three quarters of the way: 8 * (1 - 0.5 * 0.5) = 6.
    EXPECT_NEAR(value, 6, 1e-9);
    stopped.Stop();
    Step(30);
    EXPECT_EQ(value, 8);
    EXPECT_THAT(order, ElementsAre("done"));
}

TEST_F(SchedulerTest, AStallCountsAsAShortFrame) {
    owner.Run(Note(1s, "due"));
    engine.RunFrame(1h);
    EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace zidu

/*
 * Creates named timers in the running game and checks their values across frames, pauses and
 * restarts. GetTimer returns a builder for the timer with that name, made on first use, so the
 * tests ask again by name to change or destroy one. Values come from the timer's entity, and the
 * finished mark is checked after a frame.
 */
#include "economy/timers/time_service.h"
#include "economy/timers/timer_view.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class PersistentTimerTest : public GameTest {
protected:
    void SetUp() override { player.Launch(); }

    static EconomyTimerBuilder Down(std::string_view id, double duration = 0) {
        return EconomyServices::TimerService().GetTimer(id, duration, true);
    }
    static EconomyTimerBuilder Up(std::string_view id, double duration = 0) {
        return EconomyServices::TimerService().GetTimer(id, duration, false);
    }
    static double Value(EconomyTimerBuilder timer) {
        return timer.entity().Get<EconomyTimer>().value;
    }
    static bool Finished(EconomyTimerBuilder timer) {
        return timer.entity().Has<EconomyTimerFinished>();
    }
};

TEST_F(PersistentTimerTest, TimersKeepTimeHoweverLongAndFinishAtTheirEnds) {
    const auto week = Down("week", 604'800);
    const auto down = Down("down", 0.5);
    const auto up = Up("up", 0.5);
    const auto stopwatch = Up("stopwatch");
    const auto frozen = Down("frozen", 1).Freeze(0.75s);
    simulation.Wait(1s);
    EXPECT_NEAR(Value(week), 604'799, 0.02);
    // A running timer goes on below zero after its end: 0.5 - 1 = -0.5.
    EXPECT_NEAR(Value(down), -0.5, 0.02);
    EXPECT_NEAR(Value(frozen), 0.75, 0.04);
    EXPECT_TRUE(Finished(down) && Finished(up));
    // The stopwatch has a duration of 0, which means no end rather than an immediate one.
    EXPECT_FALSE(Finished(week) || Finished(stopwatch) || Finished(frozen));

    // A longer duration takes back the finished mark in the next frame but keeps the time already
    // counted.
    Up("up").SetDuration(60);
    simulation.Step();
    EXPECT_FALSE(Finished(up));
    EXPECT_GT(Value(up), 1);
}

TEST_F(PersistentTimerTest, ATimerIsRestoredFromItsKeysAndTheClock) {
    EXPECT_EQ(Value(Up("gift").SetDescending().SetDuration(3600)), 3600);
    auto& saves = EconomyServices::Saves();
    EXPECT_EQ(saves.GetLong(SaveKey("gift TimeService_StartTime")),
              EconomyTimeService::CurrentTime());
    EXPECT_EQ(saves.GetFloat(SaveKey("gift TimeService_Duration")), 3600);
    EXPECT_EQ(saves.GetInt(SaveKey("gift TimeService_IsAscending")), 0);

    // Killed in the background, so that the next run begins with a resume.
    player.Pause();
    player.Kill();
    // The time spent closed counts too: 3600 - 4000 = -400.
    simulation.wallClock->Advance(4000s);
    player.Launch();
    EXPECT_TRUE(EconomyServices::TimerService().HasTimer("gift"));
    // Neither Up nor the 50 seconds restart the timer: it still descends, from the value that the
    // saved start gives.
    const auto gift = Up("gift").SetDuration(50);
    simulation.Step();
    EXPECT_NEAR(Value(gift), -400, 3);
    EXPECT_TRUE(Finished(gift));

    gift.Destroy();
    EXPECT_FALSE(EconomyServices::TimerService().HasTimer("gift"));
    // Destroying also forgets the saved keys, so the same name starts afresh at 9.
    EXPECT_EQ(Value(Down("gift", 9)), 9);
    simulation.Step();
    EXPECT_FALSE(gift.entity());
}

TEST_F(PersistentTimerTest, TheBackgroundIsCaughtUpOnButNotBelowZero) {
    const auto up = Up("up");
    const auto down = Down("down", 30);
    const auto paused = Down("paused", 30).Pause();
    player.Pause();
    simulation.wallClock->Advance(100s);
    player.Resume();
    EXPECT_EQ(Value(up), 100);
    // 30 - 100 would be -70, but time caught up on after the background stops at zero, and a
    // paused timer takes none of it.
    EXPECT_EQ(Value(down), 0);
    EXPECT_EQ(Value(paused), 30);
}

TEST_F(PersistentTimerTest, AViewFollowsTheLastTimerItWasAddedTo) {
    TextTimerView view;
    Down("first", 500).AddView(&view);
    // Adding the view here detaches it from the first timer, whose end then leaves the text alone.
    const auto second = Down("second", 125.5).AddView(&view);
    // Fractions are cut off: 125.5 seconds show as 2:05.
    EXPECT_EQ(view.text(), "00:02:05");
    Down("first").Destroy();
    simulation.Wait(1s);
    EXPECT_EQ(view.text(), "00:02:04");
    second.Destroy();
    simulation.Wait(2s);
    EXPECT_EQ(view.text(), "00:02:04");
}

}  // namespace
}  // namespace zidu

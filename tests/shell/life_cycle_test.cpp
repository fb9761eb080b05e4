/*
 * Checks the order of pause and resume events, which two services raise, across runs of one
 * player. Every callback appends a letter to one string, so the string shows both which events
 * came and in what order. The string outlives a run, so it can join events from before a restart
 * with those after it.
 */
#include "shell/life_cycle.h"

#include "support/game_test.h"

namespace zidu {
namespace {

class LifeCycleTest : public GameTest {
protected:
    // Capitals are the events for the match, and small letters those for the economy.
    void StartAndListen() {
        // Called again for each new run. It subscribes before the wait, so that a resume raised
        // during start-up is heard.
        player.Start();
        auto& core = Service<IZiduLifeCycleService>();
        core.onApplicationPause.Subscribe(listener, [this] { heard += 'p'; });
        core.onApplicationResume.Subscribe(listener, [this] { heard += 'r'; });
        auto& match = AppLifeCycleService::instance();
        match.onApplicationPause.Subscribe(listener, [this] { heard += 'P'; });
        match.onApplicationResume.Subscribe(listener, [this] { heard += 'R'; });
        simulation.Wait(1s);
    }
    // Empties the string as it reads it, so the next check sees only later events.
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
    Owner listener;
};

TEST_F(LifeCycleTest, AResumeFollowsOnlyARecordedPauseEvenOfARunThatWasKilled) {
    StartAndListen();
    player.Resume();
    EXPECT_EQ(Heard(), "");

    player.Pause();
    player.Resume();
    EXPECT_EQ(Heard(), "pPrR");

    player.Quit();
    StartAndListen();
    EXPECT_EQ(Heard(), "pP") << "a quit pauses, and leaves no pause on record";

    player.Pause();
    player.Kill();
    // The string was not read before the kill: "pP" is from the old run and "rR" from the new one.
    StartAndListen();
    EXPECT_EQ(Heard(), "pPrR");
}

}  // namespace
}  // namespace zidu

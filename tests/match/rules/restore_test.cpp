#include "shell/components/match.h"
#include "shell/components/scores.h"
#include "support/game_test.h"
#include "support/harness/scripted_person.h"
#include "support/room_picture.h"

namespace zidu {
namespace {

namespace Keys = RoomPropertiesKeys;

// The parameter says whether the game is closed and launched again, or only paused.
class RestoreTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // To four hand points, which no single hand can win.
    static constexpr int kMap = 3;

    void SetUp() override {
        player.Launch();
        person.StartMatch(kMap);
    }

    static const PropertyTable& Table() { return RoomClient::instance().CurrentRoom()->properties; }
    static MatchStep Owed() { return StepOwedBy(Table(), MatchTarget()); }

    void Interrupt() {
        if (GetParam()) {
            player.Relaunch();
        } else {
            player.Pause();
            player.Resume();
        }
        person.PlayUntil([&] { return game().Has<ReconnectGame>(); }, 10s);
        person.PlayUntil([&] { return !game().Has<ReconnectGame>(); }, 10s);
    }

    // Right after the step before has been written, and before it has been read.
    void InterruptWhenOwed(MatchStep step) {
        SCOPED_TRACE(static_cast<int>(step));
        person.PlayUntil([&] { return Owed() == step; }, 20min);
        const PropertyTable before = Table();
        Interrupt();

        EXPECT_EQ(PictureOf(player), PictureOf(before));
        EXPECT_EQ(Owed(), step);
        if (step == MatchStep::Play) {
            EXPECT_EQ(SeatOf(game().Holder<Turn>()), ParseSeat(TextAt(before, Keys::turn)));
        }
        person.PlayUntil([&] { return Owed() != step; }, 10s);
    }

    ScriptedPerson person{simulation, player};
};

TEST_P(RestoreTest, AMatchGoesOnFromEveryStep) {
    person.PlayUntil([&] { return Owed() == MatchStep::Reset; });
    for (const MatchStep step : kStepsOfAHand) {
        if (step == MatchStep::Reset && core().Has<CreateEndRound>()) {
            break;
        }
        InterruptWhenOwed(step);
    }
    EXPECT_EQ(TextAt(Table(), Keys::Round), "2") << "each hand is counted once";

    // The winner comes with the last points, and the wait after them still ends in the result.
    person.PlayUntil([&] { return Owed() == MatchStep::None; }, 20min);
    Interrupt();
    EXPECT_TRUE(simulation.RunUntil([&] { return player.Shows("Result.menu"); }));
}

TEST_P(RestoreTest, TheLastTricksSuitDoesNotBindTheNextLead) {
    person.PlayUntil([&] { return TextAt(Table(), Keys::Set) == "1"; });
    ASSERT_NE(TextAt(Table(), Keys::Zamine), "6");
    Interrupt();
    EXPECT_EQ(game().Count<PlayableCard>(), kCardsPerSuit - 1);
}

INSTANTIATE_TEST_SUITE_P(PauseOrRelaunch, RestoreTest, testing::Bool());

}  // namespace
}  // namespace zidu

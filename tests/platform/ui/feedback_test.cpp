/*
 * Builds feedback players from inline QML and checks how their steps share time, hold, reverse,
 * stop and restart. Each test loads a scene, plays the player named "feel" and reads the results
 * from the items that its steps act on. Time passes only through the simulation, so values halfway
 * through a step are exact.
 */
#include "platform/ui/feedback/feedback_player.h"
#include "platform/ui/feedback/motion_steps.h"
#include "support/scene_test.h"

namespace zidu {
namespace {

class FeedbackTest : public SceneTest {
protected:
    FeedbackPlayer& feel() { return Named<FeedbackPlayer>("feel"); }
};

TEST_F(FeedbackTest, StepsRunTogetherUntilAHoldAndBackwardsInReverse) {
    Load(R"(
        Item { id: card; objectName: "card" }
        FeedbackPlayer {
            objectName: "feel"; timeMultiplier: 2
            ScaleStep { target: card; from: 0; to: 2; duration: 0.5; ease: TweenStep.Linear }
            RotateStep { target: card; to: 90; duration: 0.25 }
            RotateStep { target: card; to: 7; duration: 9; active: false }
            HoldStep {}
            FadeStep { target: card; to: 0; duration: 0.5; ease: TweenStep.Linear }
        }
    )");
    const QQuickItem& card = Named("card");
    // The steps before the hold run together and take the longest one's 0.5 s, the inactive one's
    // 9 s not counting. The fade adds 0.5 s, and the multiplier doubles the sum to 2 s.
    EXPECT_EQ(feel().TotalDuration(), 2s);

    const Tween run = feel().PlayAndWait();
    // The starting value is applied within the call, before any frame.
    EXPECT_EQ(card.scale(), 0);
    simulation.Wait(0.75s);
    // Doubled, the scaling lasts 1 s, so after 0.75 s it is at 0.75 * 2 = 1.5. The turn took 0.5 s
    // and is done, and the fade still waits behind the hold.
    EXPECT_NEAR(card.scale(), 1.5, 1e-6);
    EXPECT_EQ(card.rotation(), 90);
    EXPECT_EQ(card.opacity(), 1);
    simulation.Wait(1.25s);
    EXPECT_EQ(card.opacity(), 0);
    EXPECT_FALSE(run.IsActive() || feel().playing());

    feel().set_reverse(true);
    feel().Play();
    simulation.Wait(0.5s);
    // In reverse the fade comes first, from 0 back to 1, and the scale stays at its end value
    // until the hold is passed.
    EXPECT_NEAR(card.opacity(), 0.5, 1e-6);
    EXPECT_EQ(card.scale(), 2);
    simulation.Wait(1.5s);
    EXPECT_EQ(card.scale(), 0);
    EXPECT_EQ(card.rotation(), 0);
}

TEST_F(FeedbackTest, StepsAreAimedByIndexAndTypeAndOutliveTheirTargets) {
    Load(R"(
        Item { objectName: "card"; x: 10; y: 10; width: 20; height: 20 }
        Item { objectName: "slot"; x: 500; y: 700; width: 100; height: 100 }
        FeedbackPlayer { objectName: "feel"; ReparentStep {} MoveStep { bend: Qt.point(0, -99) } }
    )");
    QQuickItem& card = Named("card");
    // Asking for the base type yields both steps, the reparenting and the move.
    for (AimedStep* step : feel().StepsOfType<AimedStep>()) {
        step->set_target(&card);
        step->set_destination(&Named("slot"));
    }
    feel().StepAt<MoveStep>(1).set_duration(1);
    // Step 0 exists but is of another type, and there is no step 2. Both requests throw.
    EXPECT_ANY_THROW(feel().StepAt<MoveStep>(0));
    EXPECT_ANY_THROW(feel().StepAt(2));

    feel().Play();
    EXPECT_EQ(card.parentItem(), &Named("slot"));
    // The new parent lies elsewhere, yet the card stays where it was on the screen: 10 + 20 / 2 =
    // 20.
    EXPECT_EQ(player.CentreOf(card), QPointF(20, 20));
    simulation.Wait(1s);
    // The bend shapes only the way; the card still ends at the slot's centre, (500 + 50, 700 +
    // 50).
    EXPECT_EQ(player.CentreOf(card), QPointF(550, 750));

    feel().Play();
    // Deletes the target in the middle of the move. The run must still come to its end without it.
    delete &card;
    simulation.Wait(1s);
    EXPECT_FALSE(feel().playing());
}

TEST_F(FeedbackTest, StoppingHidesWhatWasShownAndDropsTheStepsToCome) {
    Load(R"(
        property int completions
        UiView { id: panel; objectName: "panel" }
        FeedbackPlayer {
            objectName: "feel"; onCompleted: ++scene.completions
            ShowViewStep { container: panel }
            PlaySoundStep { audioName: "buy" }
            HoldStep {}
            HideViewStep { container: panel }
            SignalStep {
                categoryId: Signals.category; nameId: Signals.Name(Signals.ShowSettings)
            }
        }
    )");
    feel().Play();
    simulation.Wait(0.3s);
    EXPECT_TRUE(player.Shows("panel"));
    feel().Stop();
    // The step that would hide the panel lies behind the hold and has not run, so it is `Stop`
    // that hides it.
    EXPECT_FALSE(player.Shows("panel"));
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("Settings"));
    // A stopped run does not count as completed.
    EXPECT_EQ(scene->property("completions"), 0);

    feel().Play();
    simulation.Wait(1s);
    EXPECT_FALSE(player.Shows("panel"));
    EXPECT_TRUE(player.Shows("Settings"));
    // Once for each of the two runs, as the sound comes before the hold and the first run got that
    // far.
    EXPECT_EQ(player.mixer->voices["buy"], 2);
    EXPECT_EQ(scene->property("completions"), 1);
}

// Both steps are due at 1 s, and showing the first view plays the feedback again from within that
// step. The second view must then wait for the new run's delay, until 2 s, and not appear in what
// is left of the old one.
TEST_F(FeedbackTest, ARestartFromInsideAStepWaitsForItsOwnTime) {
    Load(R"(
        UiView { id: first; onShownChanged: feel.Play() }
        UiView { id: second; objectName: "second" }
        FeedbackPlayer {
            id: feel; objectName: "feel"
            ShowViewStep { container: first; delay: 1 }
            ShowViewStep { container: second; delay: 1 }
        }
    )");
    feel().Play();
    simulation.Wait(1.5s);
    EXPECT_FALSE(player.Shows("second"));
    simulation.Wait(1s);
    EXPECT_TRUE(player.Shows("second"));
}

TEST_F(FeedbackTest, AClipsAnimationIsRestartedAndPlaysOnce) {
    // The clip itself is set to loop, yet the step must play the animation once. The second step
    // has no clip to act on.
    Load(R"(
        Clip { id: clip; objectName: "clip"; key: "emotes/emote1"; autoplay: false; loop: true }
        FeedbackPlayer {
            objectName: "feel"
            PlayViewAnimationStep { skeletonGraphic: clip; animationName: "idle" }
            PlayViewAnimationStep { animationName: "idle" }
        }
    )");
    // Measures the time until the clip has no current animation, which a looping one would not
    // reach.
    const auto timeToEnd = [&] {
        const Seconds start = simulation.Elapsed();
        EXPECT_TRUE(simulation.RunUntil(
            [&] { return Named("clip").property("currentAnimation") == QString(); }));
        return (simulation.Elapsed() - start).count();
    };
    feel().Play();
    const double whole = timeToEnd();
    // Makes sure that the 0.5 s waited below falls inside the animation.
    EXPECT_GT(whole, 0.5);

    feel().Play();
    simulation.Wait(0.5s);
    feel().Play();
    // Had the second call let the animation run on, it would end 0.5 s sooner.
    EXPECT_NEAR(timeToEnd(), whole, 1e-6);
}

}  // namespace
}  // namespace zidu

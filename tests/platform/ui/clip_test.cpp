/*
 * Plays a small hand-written clip and checks its poses by where one corner lands, then plays the
 * emotes that the game carries and checks that their pictures change. `ClipTest` replaces the
 * first emote with the test clip, while `EmoteTest` leaves the assets alone.
 */
#include "platform/ui/widgets/clip.h"

#include <QQmlEngine>

#include "platform/ui/stage.h"
#include "support/game_test.h"

namespace zidu {
namespace {

// Only an asset that exists can be overridden.
constexpr const char* kArmKey = "emotes/emote1";
// The tracks move only layer 0. Layer 1 hangs from it, so its corner shows both the slide and the
// turn.
constexpr std::string_view kArm = R"({
    "size": [100, 100],
    "layers": [{"art": "icons/coin", "pivot": [50, 10]},
               {"art": "icons/gem", "pivot": [0, 0], "parent": 0}],
    "animations": [
        {"name": "slide", "duration": 1,
         "tracks": [{"layer": 0, "channel": "x", "keys": [[0, 0], [1, 20]]}]},
        {"name": "turn", "duration": 1,
         "tracks": [{"layer": 0, "channel": "rotation", "keys": [[0, 90]]}]}]})";

// At 300 by 200, the clip draws the 100 by 100 arm at twice its size and centred, which leaves 50
// free on either side.
Clip& Make(const QVariantMap& properties) {
    QQmlComponent itemTemplate(Stage::instance().findChild<QQmlEngine*>());
    itemTemplate.setData("import Zidu.Platform\nClip { width: 300; height: 200 }", {});
    return Instantiate<Clip>(itemTemplate, Stage::instance().canvas(), properties);
}

// Where the corner of the arm's second layer is. At rest that is (50, 0), at two units to one.
QPoint Corner(const Clip& clip) {
    return clip.childItems().front()->childItems().front()->mapToItem(&clip, {}).toPoint();
}

class ClipTest : public GameTest {
protected:
    ClipTest() {
        player.OverrideAsset("clips/emotes/emote1.json", kArm);
        player.Launch();
    }
};

using EmoteTest = GameTest;

TEST_F(ClipTest, PlaysHoldsRestartsAndLoopsNamedAnimations) {
    Clip& clip = Make({{"key", kArmKey}});
    int finishes = 0;
    QObject::connect(&clip, &Clip::finished, [&] { ++finishes; });
    // With no call to `Play`, the first animation listed starts by itself.
    EXPECT_EQ(clip.currentAnimation(), "slide");

    simulation.Wait(0.5s);
    EXPECT_NEAR(Corner(clip).x(), 70, 2);
    clip.Restart();
    EXPECT_EQ(Corner(clip), QPoint(50, 0));

    simulation.Wait(1.5s);
    // The last pose is held after the end: 50 + 20 * 2 = 90.
    EXPECT_EQ(Corner(clip), QPoint(90, 0));
    EXPECT_EQ(clip.currentAnimation(), "");
    EXPECT_EQ(finishes, 1);

    clip.set_loop(true);
    clip.Play("turn");
    simulation.Wait(2.5s);
    // The slide's offset is gone and layer 0 is turned by 90 degrees about its pivot, which lies
    // at (50 + 50 * 2, 10 * 2) = (150, 20). The corner was at (-100, -20) from there and is now at
    // (20, -100), hence (170, -80).
    EXPECT_EQ(Corner(clip), QPoint(170, -80));
    EXPECT_EQ(clip.currentAnimation(), "turn");
    // A looping animation does not count as finished, however many rounds it makes.
    EXPECT_EQ(finishes, 1);
}

TEST_F(ClipTest, BuildsNothingAndStandsStillWhileHidden) {
    Clip& clip = Make({{"key", kArmKey}, {"visible", false}});
    EXPECT_TRUE(clip.childItems().isEmpty());

    clip.setVisible(true);
    simulation.Wait(0.5s);
    const QPoint halfway = Corner(clip);
    clip.setVisible(false);
    simulation.Wait(1s);
    // The corner rests at 50, so this shows that the clip had really moved before it was hidden.
    EXPECT_GT(halfway.x(), 60);
    EXPECT_EQ(Corner(clip), halfway);
}

TEST_F(ClipTest, ReportsWhatItCannotPlay) {
    std::string broken(kArm);
    // Only the first track is changed. It now names layer 2, while the clip has just layers 0 and
    // 1.
    player.OverrideAsset("clips/emotes/emote2.json",
                         broken.replace(broken.find("\"layer\": 0"), 10, "\"layer\": 2"));
    Clip& clip = Make({{"key", kArmKey}});

    clip.Play("dance");
    EXPECT_EQ(TakeLogged("no animation"), 1);
    clip.set_key("emotes/emote2");
    EXPECT_EQ(TakeLogged("moves no layer"), 1);
    clip.set_key("nothing");
    EXPECT_EQ(TakeLogged("no clip"), 1);
    EXPECT_TRUE(clip.childItems().isEmpty());
    // A key must not climb out of the clips' folder.
    EXPECT_FALSE(Clip::Exists("../config/ZiduConfig"));
}

TEST_F(EmoteTest, EveryOneMoves) {
    player.Launch();
    for (int number = 1; number <= 33; ++number) {
        const std::string key = fmt::format("emotes/emote{}", number);
        EXPECT_TRUE(Clip::Exists(key)) << key;
        Clip& clip = Make({{"key", QString::fromStdString(key)}});
        simulation.Wait(0.1s);
        const QImage early = player.window().Render().copy(0, 0, 150, 100);
        simulation.Wait(0.4s);
        EXPECT_NE(player.window().Render().copy(0, 0, 150, 100), early) << key;
        // Removed so that the next emote is not drawn over this one.
        clip.Destroy();
    }
}

}  // namespace
}  // namespace zidu

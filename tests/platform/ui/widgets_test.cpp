/*
 * Loads small QML scenes, works their controls with simulated taps, typing and drags, and reads
 * the outcome from item properties, scene counters and what the player can see. The first scene
 * sets the controls out in one window; the second lays a popup over a button that counts the taps
 * reaching it. Waits run on the simulation's clock and give animations their time before a check.
 */
#include "support/scene_test.h"

namespace zidu {
namespace {

using WidgetsTest = SceneTest;

TEST_F(WidgetsTest, EachControlAnswersTheMouseAndTheKeyboard) {
    Load(R"(
        property int added
        Rectangle { anchors.fill: parent; color: Theme.lapis }
        Tabs {
            objectName: "tabs"; x: 40; y: 40; width: 1000; titles: ["Backs", "Avatars", "Frames"]
            onChosen: index => current = index
        }
        Counter {
            objectName: "coins"; x: 40; y: 200; icon: "icons/coin"; value: 1234567; canAdd: true
            onAddRequested: ++scene.added
            Badge { text: "12" }
        }
        TextField { objectName: "field"; x: 40; y: 320; width: 700; maximumLength: 4 }
        ScrollGrid {
            objectName: "grid"; x: 40; y: 480; width: 1000; height: 700; cellHeight: 300; model: 300
            delegate: Button { required property int index; objectName: "tile" + index; width: 300; height: 270; text: index }
        }
        ScrollList { x: 40; y: 1220; width: 480; height: 600; model: 9; delegate: Well { width: 460; height: 120 } }
        ScrollArea { x: 560; y: 1220; width: 480; height: 600; contentHeight: 900; Well { width: 460; height: 900 } }
        Notice { objectName: "notice"; title: "Title"; icon: "icons/info"; text: "A message of two lines, since it is too long for one." }
    )");

    player.Tap("tabs.2");
    EXPECT_EQ(Named("tabs").property("current"), 2);

    player.Tap("coins");
    player.Tap("coins.add");
    EXPECT_EQ(scene->property("added"), 2);
    EXPECT_TRUE(player.ShowsText("1234567"));

    player.Tap("field");
    // Six letters go into a field limited to four, so the last two are dropped.
    player.Type("Shirin");
    EXPECT_EQ(Named("field").property("text"), "Shir");

    player.Drag("grid", {0, -300});
    simulation.Wait(2s);
    // The drag itself accounts for 300; anything beyond that comes from the glide after the
    // release.
    EXPECT_GT(Named("grid").property("contentY").toDouble(), 300) << "a flick glides on";
    EXPECT_FALSE(player.Shows("tile299"));
    Screenshot("widgets");

    QMetaObject::invokeMethod(&Named("notice"), "InstantShow");
    simulation.Step();
    Screenshot("notice");
    player.Tap(".ok");
    EXPECT_FALSE(player.Shows("notice"));
}

// A popup takes a moment to close, and a quick second tap on the button that closed it must not
// press what the dimmer still covers.
TEST_F(WidgetsTest, AClosingPopupSwallowsASecondTapAndTakesItOnlyOnce) {
    Load(R"(
        property int beneath
        property int confirmed
        property int backs
        Button { objectName: "beneath"; anchors.fill: parent; onClicked: ++scene.beneath }
        Notice {
            objectName: "notice"; title: "Title"; text: "A message."
            handlesBack: true
            onBackRequested: { ++scene.backs; Hide(); }
            onConfirmed: ++scene.confirmed
        }
    )");
    QQuickItem& notice = Named("notice");
    // The field tapped holds an object name, or is empty for a point on the dimmer; counter names
    // the scene property that the tap must raise.
    struct Case {
        const char* tapped;
        const char* counter;
    };
    for (const Case& test :
         {Case{".close", "backs"}, Case{".ok", "confirmed"}, Case{"", "backs"}}) {
        SCOPED_TRACE(*test.tapped ? test.tapped : "the dimmer");
        QMetaObject::invokeMethod(&notice, "InstantShow");
        simulation.Step();
        // The point is taken while the popup is open, so the later taps land on the same spot
        // whatever the closing does to the button.
        const QPointF point =
            *test.tapped ? player.CentreOf(player.Item(test.tapped)) : QPointF{540, 60};
        player.TapAt(point);
        // The waits add up: the second tap comes a frame after the first, the third another 0.1 s
        // later.
        for (const Seconds later : {Simulation::kFrame, Seconds(0.1)}) {
            simulation.Wait(later);
            player.TapAt(point);
        }
        simulation.Wait(0.5s);
        EXPECT_FALSE(player.Shows("notice"));
        EXPECT_EQ(scene->property(test.counter).toInt(), 1);
        EXPECT_EQ(scene->property("beneath").toInt(), 0);
        // The first and the third case both count in backs; without this reset the third would
        // read 2.
        scene->setProperty(test.counter, 0);
    }
    // The dimmer's point now reaches the button, so the zeros above came from the popup and not
    // from a missed target.
    player.TapAt({540, 60});
    EXPECT_EQ(scene->property("beneath").toInt(), 1) << "a closed popup lets taps through";
}

}  // namespace
}  // namespace zidu

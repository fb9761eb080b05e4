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
    player.Type("Shirin");
    EXPECT_EQ(Named("field").property("text"), "Shir");

    player.Drag("grid", {0, -300});
    simulation.Wait(2s);
    EXPECT_GT(Named("grid").property("contentY").toDouble(), 300) << "a flick glides on";
    EXPECT_FALSE(player.Shows("tile299"));
    Screenshot("widgets");

    QMetaObject::invokeMethod(&Named("notice"), "InstantShow");
    simulation.Step();
    Screenshot("notice");
    player.Tap(".ok");
    EXPECT_FALSE(player.Shows("notice"));
}

}  // namespace
}  // namespace zidu

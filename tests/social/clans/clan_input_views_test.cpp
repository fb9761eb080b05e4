/*
 * Puts a small QML scene with a text field, a button and the input handler on the running game's
 * stage, then plays a user who types. The handler shows its state through isKeyboardOpen and its
 * decisions through log lines, so the fixture listens to the log from before the launch until
 * teardown. Typing can end with Return or by losing the focus, and one test goes through both in
 * turn.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>

#include "platform/ui/stage.h"
#include "support/scene_test.h"

namespace zidu {
namespace {

// A clan form's name field, opened by a pen beside it; the log's lines are kept.
class ClanInputHandlerTest : public SceneTest {
protected:
    // The sink reads previous only when a line is logged, so each line is kept here and still
    // passed on. The scene comes last, since it needs the launched player's QML engine and canvas;
    // its z of 1000 lifts it over its siblings there, so that taps land on it.
    void SetUp() override {
        previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            previous(level, line);
        });
        player.Launch();
        QQmlComponent component(qmlEngine(&player.Item("MainMenu")));
        component.setData(
            "import QtQuick; import Zidu.Platform; import Zidu.Social\n"
            "Item { anchors.fill: parent; z: 1000\n"
            "  TextField { id: field; objectName: 'field'; width: 600; text: 'Lions' }\n"
            "  Item { objectName: 'pen'; y: 400; width: 200; height: 200; TapArea { id: pen } }\n"
            "  ClanInputHandler { objectName: 'handler'; inputField: field; myBtn: pen } }",
            QUrl("qrc:/test.qml"));
        scene = &Instantiate<QQuickItem>(component, Stage::instance().canvas());
        simulation.Step();
    }
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { Log::SetSink(previous); }

    // The item that takes the typing lies inside the TextField and has no name to look up, so it
    // is recognised by its selectAll() method.
    QQuickItem& Editor() {
        for (QQuickItem* item : Named("field").findChildren<QQuickItem*>()) {
            if (item->metaObject()->indexOfMethod("selectAll()") >= 0) {
                return *item;
            }
        }
        throw std::runtime_error("The field has no editor");
    }
    bool Open() { return Named("handler").property("isKeyboardOpen").toBool(); }
    // The handler's own lines since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const std::string& line : lines) {
            if (line.find("DONE") != std::string::npos || line.starts_with("📤")) {
                said.push_back(line);
            }
        }
        lines.clear();
        return said;
    }

    Log::Sink previous;
    std::vector<std::string> lines;
};

TEST_F(ClanInputHandlerTest, ItsButtonOpensTheFieldSelectedAndTheEndOfTypingIsLogged) {
    player.Tap("pen");
    ASSERT_TRUE(Editor().hasActiveFocus());
    // With the whole text selected, typing replaces "Lions"; otherwise the submitted line would
    // not read "Tigers" alone.
    EXPECT_EQ(Editor().property("selectedText"), "Lions");
    EXPECT_TRUE(Open());

    // Done: the field's Return, which also ends the typing. The check waits a frame.
    player.Type("Tigers");
    {
        const Engine::Scope scope(player.engine());
        player.window().SendKey(Qt::Key_Return, {});
    }
    simulation.Step(3);
    EXPECT_THAT(Said(), testing::ElementsAre("✅ User pressed DONE", "📤 Submitted: Tigers"));
    EXPECT_FALSE(Open());

    // Typing that ends another way, as when another control takes the focus.
    player.Tap("pen");
    simulation.Step(3);
    EXPECT_THAT(Said(), testing::IsEmpty()) << "still typing";
    // Moves the focus away without a Return, which the handler reports as closed without DONE.
    // What was typed before stays in the field.
    scene->forceActiveFocus();
    simulation.Step(3);
    EXPECT_THAT(Said(), testing::ElementsAre("❌ Keyboard closed without DONE"));
    EXPECT_FALSE(Open());
    EXPECT_EQ(Named("field").property("text"), "Tigers");
}

}  // namespace
}  // namespace zidu

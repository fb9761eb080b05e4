/*
 * Runs the clan's name, description and badge views in a launched game and checks what they show
 * as clan entities change. The fixture builds the three views from inline QML, and each test step
 * edits components on the entities, then reads a view's property back by object name. Which clan
 * counts as the player's is decided by the entity that carries MyClan.
 */
#include <QQmlComponent>

#include "platform/ui/stage.h"
#include "shell/components/clans.h"
#include "social/clans/clan_service.h"
#include "support/scene_test.h"

namespace zidu {
namespace {

using namespace clan;

class MyClanViewsTest : public SceneTest {
protected:
    void SetUp() override {
        player.Launch();
        QQmlComponent component(qmlEngine(&player.Item("MainMenu")));
        component.setData(
            "import QtQuick; import Zidu.Social\n"
            "Item { MyClanNameView { objectName: 'name' }\n"
            "  MyClanDescriptionView { objectName: 'about' }\n"
            "  MyClanBadgeView { objectName: 'badge' } }",
            QUrl("qrc:/test.qml"));
        scene = &Instantiate<QQuickItem>(component, Stage::instance().canvas());
        simulation.Step();
    }
    // Steps the simulation before reading, so that a component changed just before has reached the
    // view.
    QString Shown(const QString& view, const char* property = "text") {
        simulation.Step();
        return Named(view).property(property).toString();
    }
    QString Badge(int index) {
        const Engine::Scope scope(player.engine());
        // The result is dereferenced unchecked, so the index must be one that has a sprite.
        return *ClanService::instance().GetBadgeSprite(index);
    }
    CoreEntity Clan(const std::string& id, const std::string& name, const std::string& badge) {
        // Inside this class a bare Clan names this function, so the component below is written
        // clan::Clan.
        return core()
            .Create()
            .Add<clan::Clan>(id)
            .Add<ClanName>(name)
            .Add<ClanDescription>(name + " play")
            .Add<ClanBadge>(badge);
    }
};

TEST_F(MyClanViewsTest, TheyShowThePlayersClanAndOnlyDescriptionAndBadgeFollowIt) {
    const CoreEntity lions = Clan("lions", "Lions", "3");
    const CoreEntity tigers = Clan("tigers", "Tigers", "1");
    EXPECT_EQ(Shown("name"), "") << "no clan yet";
    lions.Raise<MyClan>();
    EXPECT_EQ(Shown("name"), "Lions");
    EXPECT_EQ(Shown("about"), "Lions play");
    EXPECT_EQ(Shown("badge", "badge"), Badge(3));

    // Tigers does not carry MyClan here, so neither of its edits may show.
    tigers.Replace<ClanDescription>("theirs").Replace<ClanBadge>("2");
    lions.Replace<ClanName>("Big lions").Replace<ClanDescription>("ours");
    EXPECT_EQ(Shown("about"), "ours");
    EXPECT_EQ(Shown("name"), "Lions") << "the name is taken once";
    EXPECT_EQ(Shown("badge", "badge"), Badge(3)) << "another clan's badge";

    // Text that is no number is the first badge.
    lions.Replace<ClanBadge>("x");
    EXPECT_EQ(Shown("badge", "badge"), Badge(0));

    // After leaving, the former clan stays; the next one replaces it.
    lions.Remove<MyClan>();
    EXPECT_EQ(Shown("name"), "Lions");
    tigers.Raise<MyClan>();
    // The name is read anew because MyClan now sits on another entity, unlike the rename above.
    EXPECT_EQ(Shown("name"), "Tigers");
    EXPECT_EQ(Shown("about"), "theirs");
    EXPECT_EQ(Shown("badge", "badge"), Badge(2));
}

}  // namespace
}  // namespace zidu

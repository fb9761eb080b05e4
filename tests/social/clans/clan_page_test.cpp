#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "shell/components/clans.h"

namespace zidu {
namespace {

using namespace clan;

class ClanPageTest : public OnlineClansTest {
protected:
    std::string Found(Client& founder, const std::string& name) {
        std::string id;
        EXPECT_TRUE(Await(founder, [&] {
            return Backend(founder).CreateGroupAsync(name, "Ours", true, 50, "05", "{}", "2",
                                                     [&](const std::string& made) { id = made; },
                                                     {});
        }));
        return id;
    }
    Client& lions = simulation.AddClient();
    Client& tigers = simulation.AddClient();
};

TEST_F(ClanPageTest, APlayerFindsAClanJoinsItAndChatsByTaps) {
    SignIn(player);
    SignIn(lions);
    SignIn(tigers);
    Found(lions, "Lions");
    const std::string tigersId = Found(tigers, "Tigers");

    tigers.Tap("TabBar.clan");
    ASSERT_TRUE(RunOnline([&] { return tigers.Shows("Clan.send"); }));

    player.Tap("TabBar.clan");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("Clan.clan1"); })) << "both suggested";

    player.Tap("Clan.search");
    player.Type("Tig");
    player.Tap("Clan.find");
    ASSERT_TRUE(RunOnline([&] {
        return player.ShowsText("Tigers") && !player.Shows("Clan.clan1");
    })) << "only the clan found";
    EXPECT_FALSE(player.ShowsText("Lions"));

    player.Tap("Clan.clan0.join");
    ASSERT_TRUE(RunOnline([&] { return player.Shows("Clan.send"); }));
    EXPECT_EQ(player.contexts().core.Holder<MyClan>().Get<Clan>().clanId, tigersId);
    ASSERT_TRUE(RunOnline([&] { return player.ShowsText("Tigers"); })) << "the clan's panel";

    ASSERT_TRUE(RunOnline([&] { return player.Item("Clan.send").property("available").toBool(); }));
    player.Tap("Clan.chatInput");
    player.Type("<b>salam</b>");
    player.Tap("Clan.send");
    ASSERT_TRUE(RunOnline([&] { return player.ShowsText("<b>salam</b>"); }))
        << "echoed, and shown as typed";

    // The founder, on the page too, reads it.
    ASSERT_TRUE(RunOnline([&] { return tigers.ShowsText("<b>salam</b>"); }));

    // The leader promotes the newcomer by the button on their row.
    ASSERT_TRUE(RunOnline([&] { return tigers.Shows("Clan.member1.promote"); }));
    EXPECT_FALSE(player.Shows("Clan.member0.promote")) << "a member promotes nobody";
    tigers.Tap("Clan.member1.promote");
    ASSERT_TRUE(RunOnline([&] {
        const QVariantList rows = tigers.Item("Clan.members").property("model").toList();
        return rows.size() == 2 && rows[1].toMap()["role"] == "admin";
    }));
}

}  // namespace
}  // namespace zidu

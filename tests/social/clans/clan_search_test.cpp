#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "social/clans/clan_members.h"

namespace zidu {
namespace {

using namespace clan;
using testing::ElementsAre;

class ClanSearchTest : public OnlineClansTest {
protected:
    CoreContext& Core(Client& client) { return client.contexts().core; }
    // Lets what is on its way arrive.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame) {
            ASSERT_TRUE(RunOnline([] { return true; }));
            simulation.Step();
        }
    }
    Client& other = simulation.AddClient();
    Client& third = simulation.AddClient();
};

TEST_F(ClanSearchTest, APlayerWithoutAClanSeesSuggestionsSearchesAndViewsAClansMembers) {
    SignIn(player);
    SignIn(other);
    SignIn(third);
    const std::string lions = Found(player, "Lions");
    const std::string tigers = Found(other, "Tigers");

    Core(third).Raise<OpenClanPage>();
    ASSERT_TRUE(RunOnline([&] { return Core(third).Has<SuggestedClans>(); }));
    EXPECT_EQ(Core(third).Get<SuggestedClans>().values.size(), 2);

    Core(third).Create<RequestGetGroupsByName>("Li");
    ASSERT_TRUE(RunOnline([&] { return Core(third).Has<SearchedClans>(); }));
    EXPECT_THAT(Core(third).Get<SearchedClans>().values, ElementsAre(lions));
    const CoreEntity found = Core(third).EntityWith<&Clan::clanId>(lions);
    EXPECT_EQ(found.Get<ClanRequiredLevel>().value, "10");
    EXPECT_EQ(found.Get<ClanName>().value, "Lions");
    EXPECT_EQ(found.Get<Province>().value, "05") << "kept from the suggestions";

    // Viewed, then another clan viewed before the first list came: only the second is filed.
    found.Raise<ViewClanInfo>();
    simulation.Step();
    found.Remove<ViewClanInfo>();
    Core(third).EntityWith<&Clan::clanId>(tigers).Raise<ViewClanInfo>();
    ASSERT_TRUE(RunOnline([&] { return !MembersOf(Core(third), tigers).empty(); }));
    Settle();
    EXPECT_TRUE(MembersOf(Core(third), lions).empty());
    EXPECT_EQ(MembersOf(Core(third), tigers).size(), 1);
    EXPECT_FALSE(MembersOf(Core(third), tigers)[0].Has<MyClanMember>());

    // Joining from the panel's clan, an open one.
    Core(third).Create<RequestJoinGroup>(tigers);
    ASSERT_TRUE(RunOnline([&] { return Core(third).Has<MyClan>(); }));
    EXPECT_EQ(Core(third).Holder<MyClan>().Get<Clan>().clanId, tigers);
}

}  // namespace
}  // namespace zidu

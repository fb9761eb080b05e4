/*
 * Follows a player without a clan through suggestions, search, viewing another clan's members,
 * joining and leaving. Requests are raised or created as entities in the core, and a few
 * simulation steps later the results are read from the lists and clan entities there, or from the
 * in-memory clans that answer. The clans are put in before the game is launched, and each test
 * opens the clan page first.
 */
#include <gmock/gmock.h>

#include "support/offline_clans.h"

namespace zidu {
namespace {

using namespace clan;
using testing::ElementsAre;

// A player without a clan, and two clans to find.
class ClanSearchTest : public OfflineClansTest {
protected:
    ClanSearchTest() {
        for (const char* name : {"Lions", "Tigers"}) {
            // Id and name are the same string, so "Lions" serves as both in the lookups below.
            // Each clan starts with one member, its leader, which the member counts rely on.
            clans->clans[name] = {
                .group = {.id = name,
                          .name = name,
                          .langTag = "05",
                          .metadata = R"({"requiredLevel":"10"})",
                          .open = true,
                          .maxCount = 50},
                .members = {{std::string("lead of ") + name, api::GroupState::kSuperadmin}}};
        }
        player.Launch();
    }
};

TEST_F(ClanSearchTest, APlayerWithoutAClanSeesSuggestionsSearchesAndViewsAClansMembers) {
    core().Raise<OpenClanPage>();
    simulation.Step(3);
    ASSERT_TRUE(core().Has<SuggestedClans>());
    EXPECT_EQ(core().Get<SuggestedClans>().values.size(), 2);

    core().Create<RequestGetGroupsByName>("Li");
    simulation.Step(2);
    EXPECT_THAT(core().Get<SearchedClans>().values, ElementsAre("Lions"));
    const CoreEntity found = core().EntityWith<&Clan::clanId>("Lions");
    // The level comes out of the clan's JSON metadata and stays text; the province is the group's
    // langTag.
    EXPECT_EQ(found.Get<ClanRequiredLevel>().value, "10");
    EXPECT_EQ(found.Get<ClanName>().value, "Lions");
    EXPECT_EQ(found.Get<Province>().value, "05");

    // Viewed, then another clan viewed before the first list came: only the second is filed.
    clans->lateMembers = 2;
    found.Raise<ViewClanInfo>();
    // This step lets the request for Lions go out before the view moves to Tigers. Both requests
    // are then found in asked, so the empty Lions list means its late answer was dropped, not that
    // it was never asked for.
    simulation.Step();
    found.Remove<ViewClanInfo>();
    core().EntityWith<&Clan::clanId>("Tigers").Raise<ViewClanInfo>();
    simulation.Step(6);
    EXPECT_THAT(clans->asked, testing::IsSupersetOf({"Members Lions", "Members Tigers"}));
    EXPECT_TRUE(MembersOf(core(), "Lions").empty());
    ASSERT_EQ(MembersOf(core(), "Tigers").size(), 1);
    EXPECT_FALSE(MembersOf(core(), "Tigers")[0].Has<MyClanMember>());

    // A full clan refuses the join, and the player stays without one; an open clan with room takes
    // the player in.
    clans->clans["Lions"].group.maxCount = 1;
    core().Create<RequestJoinGroup>("Lions");
    simulation.Step(3);
    EXPECT_FALSE(core().Has<MyClan>());
    // A refusal must also clear the pending mark, not just leave the player without a clan.
    EXPECT_FALSE(found.Has<BackendPendingJoinClan>());
    EXPECT_EQ(clans->clans["Lions"].members.count(kPlayer), 0);
    core().Create<RequestJoinGroup>("Tigers");
    simulation.Step(3);
    ASSERT_TRUE(core().Has<MyClan>());
    EXPECT_EQ(core().Holder<MyClan>().Get<Clan>().clanId, "Tigers");
}

TEST_F(ClanSearchTest, AfterALeaveTheSuggestionsAreAskedAgainAndTheirRowsCountTheMembersNow) {
    core().Raise<OpenClanPage>();
    simulation.Step(3);
    core().Create<RequestJoinGroup>("Tigers");
    simulation.Step(3);
    const CoreEntity tigers = core().EntityWith<&Clan::clanId>("Tigers");
    ASSERT_EQ(core().Holder<MyClan>(), tigers);
    // The leader and the player make 2; the leave below brings the same entity back to 1.
    EXPECT_EQ(tigers.Get<ClanMemberCount>().value, 2);

    core().Create<RequestLeaveGroup>();
    simulation.Step(3);
    EXPECT_FALSE(core().Has<MyClan>());
    EXPECT_EQ(tigers.Get<ClanMemberCount>().value, 1) << "the player no longer counts";
    // ElementsAre also fixes the length and order, so a clan listed again by the second asking
    // would fail here.
    EXPECT_THAT(core().Get<SuggestedClans>().values, ElementsAre("Lions", "Tigers"))
        << "each clan shown once";
}

}  // namespace
}  // namespace zidu

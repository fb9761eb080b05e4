#include "social/clans/clan_members.h"

#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "support/backend_fakes.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using namespace clan;

std::vector<api::GroupUser> Users(std::initializer_list<std::pair<const char*, int>> members) {
    std::vector<api::GroupUser> list;
    for (const auto& [id, state] : members) {
        list.push_back({.user = {.id = id, .online = true}, .state = state});
    }
    return list;
}

class ClanMembersTest : public EngineTest {
protected:
    std::map<std::string, int> States(const std::string& clanId) {
        std::map<std::string, int> states;
        for (const CoreEntity member : MembersOf(core, clanId)) {
            states[member.Get<BackendUser>().value.id] =
                static_cast<int>(member.Get<State>().value);
        }
        return states;
    }

    Contexts contexts;
    CoreContext& core = contexts.core;
    CoreEntity lions = core.Create().Add<Clan>("lions");
};

TEST(MemberRowOrder, RowsGoByScoreThenRankAndNewcomersTakeTheirPlaceAmongThoseShown) {
    using Order = std::vector<std::string>;
    using enum RolesEnum;
    const std::tuple<Order, std::vector<MemberScore>, Order> cases[] = {
        // Equal scores go by rank, and then keep the list's order.
        {{},
         {{"a", 5}, {"b", 90}, {"c", 5, Admin}, {"d", 40}, {"e", 5}},
         {"b", "d", "c", "a", "e"}},
        // Scores that came after the rows were made leave them where they are.
        {{"a", "b", "c"}, {{"a", 0}, {"b", 7}, {"c", 99}}, {"a", "b", "c"}},
        // A refresh's newcomers go where their scores and ranks put them, each after those that
        // it equals; the gone drop out.
        {{"lead", "b", "c"},
         {{"lead", 40, Superadmin}, {"c", 9}, {"new", 0}, {"asks", 9, JoinRequest}, {"top", 60}},
         {"top", "lead", "c", "asks", "new"}},
        {{"lead", "b"}, {{"lead", 0, Superadmin}, {"b", 0}, {"new", 0}}, {"lead", "b", "new"}},
        // Among rows that a later score left out of order, a newcomer goes before the first it
        // outranks.
        {{"a", "b"}, {{"a", 1}, {"b", 50}, {"x", 20}, {"y", 30}}, {"y", "x", "a", "b"}},
    };
    for (const auto& [shown, present, order] : cases) {
        EXPECT_EQ(ArrangeMemberRows(shown, present), order) << testing::PrintToString(shown);
    }
}

TEST_F(ClanMembersTest, EachLoadReusesOneEntityPerClanAndUserAndMarksTheGone) {
    ApplyClanMembers(core, "lions", Users({{"me", 0}, {"ali", 3}}), /*own=*/true, "me");
    const CoreEntity self = core.Holder<SelfClanMember>();
    self.Replace<ClanMemberStatistics>(120);
    ApplyClanMembers(core, "lions", Users({{"me", 0}, {"ali", 2}, {"sara", 3}}), true, "me");
    // The info panel of another clan holds the same user apart.
    ApplyClanMembers(core, "tigers", Users({{"ali", 0}}), /*own=*/false, "me");

    EXPECT_EQ(States("lions"), (std::map<std::string, int>{{"me", 0}, {"ali", 2}, {"sara", 3}}));
    EXPECT_EQ(States("tigers"), (std::map<std::string, int>{{"ali", 0}}));
    EXPECT_EQ(core.Count<ClanMember>(), 4);
    EXPECT_EQ(core.Count<MyClanMember>(), 3);
    EXPECT_EQ(core.Holder<SelfClanMember>(), self);
    EXPECT_EQ(self.Get<ClanMemberStatistics>().value, 120) << "a refresh keeps the score";
    EXPECT_EQ(lions.Get<ClanMemberCount>().value, 3) << "requests count";
    EXPECT_EQ(self.Get<BackendAvatar>().value, "");

    ApplyClanMembers(core, "lions", Users({{"me", 0}, {"sara", 2}}), true, "me");
    EXPECT_EQ(States("lions"), (std::map<std::string, int>{{"me", 0}, {"sara", 2}}));
    EXPECT_EQ(core.Count<LegacyDestroyed>(), 1);
}

// The members' scores come from the board that the clans' settings name, here kept in memory.
class ClanMemberScoresTest : public GameTest {
protected:
    ClanMemberScoresTest() {
        player.options.boards = boards;
        player.options.accounts = std::make_shared<FakeAccounts>();
        player.Launch();
    }

    static BoardRecordRef Record(std::string owner, std::string score) {
        return std::make_shared<const BoardRecord>(
            BoardRecord{.ownerId = std::move(owner), .score = std::move(score)});
    }

    std::shared_ptr<FakeBoards> boards = std::make_shared<FakeBoards>();
};

TEST_F(ClanMemberScoresTest, AScoreReachesEveryRowOfItsPlayerAndOneBeyond32BitsIsSkipped) {
    CoreContext& core = this->core();
    core.Create().Add<Clan>("lions");
    core.Create().Add<Clan>("tigers");
    ApplyClanMembers(core, "lions", Users({{"me", 0}, {"ali", 2}, {"sara", 2}}), true, "me");
    ApplyClanMembers(core, "tigers", Users({{"ali", 0}}), /*own=*/false, "me");
    boards->listings[{"global", 0}].ownerRecords = {Record("ali", "9"),
                                                    Record("sara", "4294967296")};

    core.Create<RequestLoadClanMembersStatistics>(std::vector<std::string>{"ali", "sara"});
    simulation.Step(2);  // the request, then the listing's answer
    std::map<std::string, std::vector<int>> scores;
    for (const CoreEntity member : core.With<ClanMember, ClanMemberStatistics>()) {
        scores[MemberUserId(member)].push_back(member.Get<ClanMemberStatistics>().value);
    }
    // The own clan's rows start at 0.
    EXPECT_EQ(scores, (std::map<std::string, std::vector<int>>{
                          {"ali", {9, 9}}, {"me", {0}}, {"sara", {0}}}));
    EXPECT_THAT(boards->asked,
                testing::Contains(std::pair<std::string, std::int64_t>("global", 0)));
}

class ClanMembersOnlineTest : public OnlineClansTest {
protected:
    CoreContext& Core(Client& client) { return client.contexts().core; }
    std::map<std::string, int> States(Client& client) {
        std::map<std::string, int> states;
        const CoreEntity mine = Core(client).Holder<MyClan>();
        for (const CoreEntity member : MembersOf(Core(client), mine.Get<Clan>().clanId)) {
            states[member.Get<BackendUser>().value.id] =
                static_cast<int>(member.Get<State>().value);
        }
        return states;
    }
    Client& other = simulation.AddClient();
};

TEST_F(ClanMembersOnlineTest, TheMemberListFollowsRequestsAcceptsAndRemovals) {
    SignIn(player);
    SignIn(other);
    const std::string me = Backend(player).UserId();
    const std::string them = Backend(other).UserId();
    const std::string clan = Found(player, "Lions", /*open=*/false);
    // The members' trophies come from the board that the clans' settings name.
    ASSERT_TRUE(WriteBoard(player, "global", 7));
    Core(player).Raise<OpenClanPage>();
    ASSERT_TRUE(RunOnline([&] {
        return Core(player).Has<SelfClanMember>() &&
               Core(player).Holder<SelfClanMember>().Get<ClanMemberStatistics>().value == 7;
    }));
    EXPECT_EQ(States(player), (std::map<std::string, int>{{me, 0}}));

    // A live request refreshes the list, and so does its acceptance.
    ASSERT_TRUE(Joined(other, clan));
    ASSERT_TRUE(RunOnline([&] { return States(player).size() == 2; }));
    EXPECT_EQ(States(player).at(them), 3);
    ASSERT_TRUE(Stepped(player, clan, MemberStep::kAccept, them));
    ASSERT_TRUE(RunOnline([&] { return States(player).at(them) == 2; }));
    EXPECT_EQ(Core(player).Count<MyClanMember>(), 2);

    ASSERT_TRUE(Stepped(player, clan, MemberStep::kRemove, them));
    ASSERT_TRUE(RunOnline([&] { return States(player).size() == 1; }));
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMember>(), 1);

    // Leaving takes the members along, and a rejoin would load them again.
    Core(player).Create<RequestLeaveGroup>();
    ASSERT_TRUE(RunOnline([&] { return !Core(player).Has<MyClan>(); }));
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMember>(), 0);
}

// The player saw another clan's panel list a player, who then came to the player's clan: the
// score reaches both of that player's rows.
TEST_F(ClanMembersOnlineTest, AScoreReachesEveryRowOfItsPlayer) {
    SignIn(player);
    SignIn(other);
    const std::string them = Backend(other).UserId();
    const std::string lions = Found(player, "Lions");
    const std::string tigers = Found(other, "Tigers");
    ASSERT_TRUE(WriteBoard(other, "global", 9));
    Core(player).Create().Add<Clan>(tigers).Raise<ViewClanInfo>();
    ASSERT_TRUE(RunOnline([&] { return MembersOf(Core(player), tigers).size() == 1; }));

    ASSERT_TRUE(Left(other, tigers));
    ASSERT_TRUE(Joined(other, lions));
    Core(player).Raise<OpenClanPage>();
    const auto score = [&](const std::string& clan) {
        for (const CoreEntity member : MembersOf(Core(player), clan)) {
            if (MemberUserId(member) == them) {
                return member.Get<ClanMemberStatistics>().value;
            }
        }
        return -1;
    };
    ASSERT_TRUE(RunOnline([&] { return score(lions) == 9; }));
    EXPECT_EQ(score(tigers), 9);
}

}  // namespace
}  // namespace zidu

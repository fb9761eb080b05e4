#include "social/clans/clan_roles.h"

#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_members.h"

namespace zidu {
namespace {

using namespace clan;
using enum RolesEnum;

TEST(ClanRoles, TheTooltipOffersOnlyWhatTheOwnRoleMayDo) {
    const ClanAction hidden{};
    const ClanAction live{true, true};
    const ClanAction dead{true, false};
    struct Case {
        RolesEnum own, target;
        ClanAction promote, demote, remove;
    };
    const Case cases[] = {
        {Superadmin, Superadmin, hidden, live, hidden},
        {Superadmin, Admin, live, live, hidden},
        {Superadmin, Member, live, hidden, live},
        {Superadmin, JoinRequest, dead, dead, live},
        {Admin, Superadmin, hidden, hidden, hidden},
        {Admin, Admin, hidden, live, hidden},
        {Admin, Member, live, hidden, live},
        {Member, Member, hidden, hidden, hidden},
        {JoinRequest, Member, hidden, hidden, hidden},
    };
    for (const Case& c : cases) {
        const ClanActions actions = ActionsOn(c.own, c.target, {true, true});
        EXPECT_EQ(actions.promote, c.promote) << int(c.own) << " on " << int(c.target);
        EXPECT_EQ(actions.demote, c.demote) << int(c.own) << " on " << int(c.target);
        EXPECT_EQ(actions.remove, c.remove) << int(c.own) << " on " << int(c.target);
    }
    const ClanActions off = ActionsOn(Superadmin, Member, {false, false});
    EXPECT_EQ(off.promote, dead);
    EXPECT_EQ(off.remove, dead);
}

class ClanRolesOnlineTest : public OnlineClansTest {
protected:
    CoreContext& Core(Client& client) { return client.contexts().core; }
    CoreEntity Member(const std::string& userId) {
        for (const CoreEntity member :
             MembersOf(Core(player), Core(player).Holder<MyClan>().Get<Clan>().clanId)) {
            if (member.Get<BackendUser>().value.id == userId) {
                return member;
            }
        }
        return {};
    }
    RolesEnum RoleOf(const std::string& userId) {
        const CoreEntity member = Member(userId);
        return member ? member.Get<State>().value : NoClan;
    }
    Client& other = simulation.AddClient();
};

TEST_F(ClanRolesOnlineTest, AnAcceptMakesAMemberOnceAndEachStepMovesOneRank) {
    SignIn(player);
    SignIn(other);
    const std::string them = Backend(other).UserId();
    const std::string clan = Found(player, {.name = "Lions",
                                            .description = "",
                                            .open = false,
                                            .badge = "0",
                                            .province = "",
                                            .metadata = "{}"});
    Core(player).Raise<OpenClanPage>();
    ASSERT_TRUE(RunOnline([&] { return Core(player).Has<JoinedChatClan>(); }));
    ASSERT_TRUE(Joined(other, clan));
    ASSERT_TRUE(RunOnline([&] { return RoleOf(them) == JoinRequest; }));

    // Accepted from the request's message, twice: the second is refused and changes nothing.
    CoreEntity request;
    for (const CoreEntity message : Core(player).With<ClanMessage, ClanMessageContent>()) {
        if (message.Get<ClanMessageContent>().value.type == 10) {
            request = message;
        }
    }
    ASSERT_TRUE(request);
    ASSERT_TRUE(RunOnline([&] { return request.Has<State>(); }));
    EXPECT_TRUE(ShowsJoinRequest(Core(player), request)) << "to the founder";
    request.Raise<RequestAddUserToGroup>();
    ASSERT_TRUE(RunOnline([&] { return RoleOf(them) == RolesEnum::Member; }));
    EXPECT_TRUE(request.Has<JoinRequestResolved>());
    EXPECT_EQ(request.Get<State>().value, RolesEnum::Member) << "classified again";
    EXPECT_FALSE(ShowsJoinRequest(Core(player), request));
    request.Raise<RequestAddUserToGroup>();
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_TRUE(RunOnline([] { return true; }));
        simulation.Step();
    }
    EXPECT_EQ(RoleOf(them), RolesEnum::Member);

    Member(them).Raise<RequestPromoteGroupUser>();
    ASSERT_TRUE(RunOnline([&] { return RoleOf(them) == Admin; }));
    Member(them).Raise<RequestDemoteGroupUser>();
    ASSERT_TRUE(RunOnline([&] { return RoleOf(them) == RolesEnum::Member; }));

    Member(them).Raise<RequestKickGroupUser>();
    ASSERT_TRUE(RunOnline([&] { return RoleOf(them) == NoClan; }));
}

}  // namespace
}  // namespace zidu

/*
 * Checks which steps one clan role may take on another, first as a table over ActionsOn and then
 * in a running game with its clans kept in memory. The flow test raises request components on
 * message and member entities, steps the simulation, and compares the role the game reports with
 * the state held by the in-memory clans. Its steps build on each other: each request starts from
 * the rank the one before it left.
 */
#include "social/clans/clan_roles.h"

#include <gmock/gmock.h>

#include "social/clans/clan_chat_rules.h"
#include "social/clans/clan_members.h"
#include "support/offline_clans.h"

namespace zidu {
namespace {

using namespace clan;
using enum RolesEnum;

TEST(ClanRoles, TheTooltipOffersOnlyWhatTheOwnRoleMayDo) {
    // live and dead share the first flag and differ in the second, so comparing whole values tells
    // an offered step that is disabled from one that is not offered.
    const ClanAction hidden{};
    const ClanAction live{true, true};
    const ClanAction dead{true, false};
    struct Case {
        RolesEnum own, target;
        ClanAction promote, demote, remove;
    };
    // Columns are own role, target role, then promote, demote and remove. Removal is live only on
    // a Member or JoinRequest target, so an Admin has to be demoted before the tooltip offers it.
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
    // The same pair gave live promote and remove above. With both flags of the last argument false
    // they stay offered but turn dead, rather than hidden.
    const ClanActions off = ActionsOn(Superadmin, Member, {false, false});
    EXPECT_EQ(off.promote, dead);
    EXPECT_EQ(off.remove, dead);
}

// The player founded a closed clan, which another player asked to join.
class ClanRolesFlowTest : public OfflineClansTest {
protected:
    ClanRolesFlowTest() {
        clans->clans["lions"] = {
            .group = {.id = "lions", .name = "Lions", .open = false, .maxCount = 50},
            .members = {{kPlayer, api::GroupState::kSuperadmin}}};
        // Filed before Launch, so the request is already waiting when the game first opens the
        // clan page.
        clans->FileRequest("lions", "sara");
        player.Launch();
        core().Raise<OpenClanPage>();
        simulation.Step(3);
    }
    RolesEnum RoleOf(const std::string& userId) {
        return OfflineClansTest::RoleOf("lions", userId);
    }
    // The request argument serves only for its type, which picks the component to raise; its value
    // is not used.
    void Step(const std::string& userId, auto request) {
        MemberOf("lions", userId).Raise<decltype(request)>();
        simulation.Step(3);
    }
};

TEST_F(ClanRolesFlowTest, AnAcceptMakesAMemberOnceAndEachStepMovesOneRank) {
    ASSERT_TRUE(core().Has<JoinedChatClan>());
    ASSERT_EQ(RoleOf("sara"), JoinRequest);

    // Accepted from the request's message, twice: the second is refused and changes nothing.
    CoreEntity request;
    for (const CoreEntity message : core().With<ClanMessage, ClanMessageContent>()) {
        if (message.Get<ClanMessageContent>().value.type == 10) {
            request = message;
        }
    }
    // Fails here if no message of the request's type arrived, before the empty entity is used.
    ASSERT_TRUE(request);
    ASSERT_TRUE(request.Has<State>());
    EXPECT_TRUE(ShowsJoinRequest(core(), request)) << "to the founder";
    request.Raise<RequestAddUserToGroup>();
    simulation.Step(3);
    EXPECT_EQ(RoleOf("sara"), RolesEnum::Member);
    EXPECT_TRUE(request.Has<JoinRequestResolved>());
    EXPECT_EQ(request.Get<State>().value, RolesEnum::Member) << "classified again";
    EXPECT_FALSE(ShowsJoinRequest(core(), request));
    request.Raise<RequestAddUserToGroup>();
    simulation.Step(3);
    // A repeated accept that was carried out could lift sara a rank too far, so both the game's
    // role and the stored state are compared.
    EXPECT_EQ(RoleOf("sara"), RolesEnum::Member);
    EXPECT_EQ(clans->clans["lions"].members["sara"], api::GroupState::kMember);

    Step("sara", RequestPromoteGroupUser{});
    EXPECT_EQ(RoleOf("sara"), Admin);
    Step("sara", RequestDemoteGroupUser{});
    EXPECT_EQ(RoleOf("sara"), RolesEnum::Member);

    // The clan's one superadmin may not step down: the refusal leaves the rank shown.
    Step(kPlayer, RequestDemoteGroupUser{});
    EXPECT_EQ(TakeLogged("Failed to demote user: Make another member a superadmin"), 1);
    EXPECT_EQ(RoleOf(kPlayer), Superadmin);
    EXPECT_EQ(clans->clans["lions"].members[kPlayer], api::GroupState::kSuperadmin);

    // sara is a plain member again here, the rank from which the table lets a Superadmin remove.
    Step("sara", RequestKickGroupUser{});
    EXPECT_EQ(RoleOf("sara"), NoClan);
}

}  // namespace
}  // namespace zidu

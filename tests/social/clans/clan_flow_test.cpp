/*
 * Drives the clan systems of one launched player through their components: a test raises or
 * creates a request, steps the simulation so that the fake clans can answer, then reads the
 * resulting components. The same fake is open to the test, which seeds clans and history in it,
 * makes it fail and reads what it was asked. Opening the clan page comes first wherever a test
 * needs the player's own clan or its member rows.
 */
#include <gmock/gmock.h>

#include "protocol/backend/json.h"
#include "shell/components/clans.h"
#include "social/clans/clan_members.h"
#include "support/backend_fakes.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using namespace clan;
using testing::Contains;
using testing::IsSupersetOf;

// The clan systems of one device against clans kept in memory: what they ask and what they make
// of the answers. The wire is the real server's tests'.
class ClanFlowTest : public GameTest {
protected:
    // The fakes have to be in the options before the launch. The player is an admin between a
    // superadmin and a plain member, so sara is the one whom the tests promote, demote and remove.
    ClanFlowTest() {
        player.options.clans = clans;
        player.options.boards = std::make_shared<FakeBoards>();
        player.options.accounts = std::make_shared<FakeAccounts>();
        clans->clans["lions"] = {
            .group = {.id = "lions", .name = "Lions", .open = true, .maxCount = 50},
            .members = {{"ali", api::GroupState::kSuperadmin},
                        {FakeBoards::kPlayerId, api::GroupState::kAdmin},
                        {"sara", api::GroupState::kMember}}};
        player.Launch();
    }

    void OpenPage() {
        core().Raise<OpenClanPage>();
        simulation.Step(3);
    }
    // Searches the rows anew on each call, so a test sees the row as it is after the last step.
    // For a user without a row it returns an empty entity, which tests as false.
    CoreEntity Member(const std::string& userId) {
        for (const CoreEntity member : MembersOf(core(), "lions")) {
            if (MemberUserId(member) == userId) {
                return member;
            }
        }
        return {};
    }

    // Shared with the player's options, so changes that a test makes after the launch, such as
    // setting a failure, take effect on the running systems.
    std::shared_ptr<FakeClans> clans = std::make_shared<FakeClans>();
};

TEST_F(ClanFlowTest, ThePageFindsTheClanItsMembersAndItsChatAndOnlyAKickFromItClearsThem) {
    // Its empty content makes this a ClanMessage but no ClanTextMessage, so the text count further
    // down sees live messages alone.
    clans->clans["lions"].history = {{.channelId = "3.lions",
                                      .code = 3,
                                      .content = "{}",
                                      .messageId = "joined",
                                      .senderId = "sara"}};
    OpenPage();
    const CoreEntity mine = core().Holder<MyClan>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine.Get<ClanName>().value, "Lions");
    EXPECT_EQ(mine.Get<ClanMemberCount>().value, 3);
    EXPECT_EQ(core().Get<JoinedChatClan>().value.id, "3.lions");
    EXPECT_THAT(clans->asked, IsSupersetOf({"PlayersClans", "Members lions", "JoinChat lions",
                                            "History 3.lions"}));
    EXPECT_EQ(core().Holder<SelfClanMember>(), Member(FakeBoards::kPlayerId));
    EXPECT_EQ(core().Count<ClanMessage>(), 1);

    // A live message of another channel is no chat; one of the clan's is, once.
    for (const char* channel : {"3.tigers", "3.lions", "3.lions"}) {
        // All three carry the same message id. The first is dropped for its channel and the third
        // as a repeat of the second, which leaves one text message.
        core().Create<BackendReceivedChannelMessage>(api::ChannelMessage{
            .channelId = channel, .content = R"({"message":"hi"})", .messageId = "live"});
    }
    simulation.Step();
    EXPECT_EQ(core().Count<ClanTextMessage>(), 1);

    // Sends the notice as the backend would, with the clan's id encoded in its content. That id
    // decides whether the player's clan is cleared.
    const auto kick = [&](const std::string& clan) {
        core().Create<BackendNotificationReceived>(api::Notification{
            .code = api::kKickedNotification, .content = api::Encode(api::Kicked{clan})});
        simulation.Step(2);
    };
    kick("tigers");
    EXPECT_TRUE(core().Has<MyClan>()) << "a stale notice of a clan left since";
    kick("lions");
    EXPECT_FALSE(core().Has<MyClan>());
    EXPECT_FALSE(core().Has<JoinedChatClan>());
    EXPECT_FALSE(core().Has<BackendClanChat>());
    EXPECT_THAT(clans->asked, Contains("LeaveChat 3.lions"));
    // Both the message from the history and the live one go with the clan.
    EXPECT_EQ(core().Count<ClanMessage>(), 0);
}

TEST_F(ClanFlowTest, ALeadersStepMovesOneRankAndARefusedOneChangesNothing) {
    OpenPage();
    ASSERT_TRUE(Member("sara"));
    Member("sara").Raise<RequestPromoteGroupUser>();
    simulation.Step(2);
    EXPECT_EQ(Member("sara").Get<State>().value, RolesEnum::Admin);
    EXPECT_THAT(clans->asked, Contains("Step lions promote sara"));

    // The failure stays in force for every request until it is reset, so it covers both the
    // demotion and the removal below. The error's message ends up in the log after the name of the
    // failed step.
    clans->failure = BackendError{"Only the clan's leaders may remove", 403, 7};
    Member("sara").Raise<RequestDemoteGroupUser>();
    simulation.Step(2);
    EXPECT_EQ(TakeLogged("Failed to demote user: Only the clan's leaders may remove"), 1);
    EXPECT_EQ(Member("sara").Get<State>().value, RolesEnum::Admin);
    Member("sara").Raise<RequestKickGroupUser>();
    simulation.Step(2);
    EXPECT_TRUE(Member("sara")) << "a refused removal removes no row";

    // A leader is not removed; a member, once stepped down, is.
    clans->failure.reset();
    // The backend answers again, but sara is still an admin from the promotion above, so the
    // removal has no effect. One demotion makes her a member, and only then does the same request
    // remove her.
    Member("sara").Raise<RequestKickGroupUser>();
    simulation.Step(2);
    EXPECT_TRUE(Member("sara"));
    Member("sara").Raise<RequestDemoteGroupUser>();
    simulation.Step(2);
    Member("sara").Raise<RequestKickGroupUser>();
    simulation.Step(3);
    EXPECT_FALSE(Member("sara"));
    // Looks in the fake's own list, which shows that the removal reached the backend and did not
    // just hide the row.
    EXPECT_EQ(clans->clans["lions"].members.count("sara"), 0);
}

TEST_F(ClanFlowTest, ASearchShowsTheFoundClansAndAFailedOneHidesTheLoadingAllTheSame) {
    clans->clans["tigers"] = {.group = {.id = "tigers", .name = "Tigers"}};
    core().Create<RequestGetGroupsByName>("Ti");
    simulation.Step(2);
    // The results hold clan ids, here "tigers", and not the names that were searched.
    EXPECT_EQ(core().Get<SearchedClans>().values, std::vector<std::string>{"tigers"});

    clans->failure = BackendError{"lost"};
    // Raised by hand, so that its absence afterwards can only come from the handling of the failed
    // answer. The results of the earlier search stay as they were.
    core().Raise<ClanLoadingShown>();
    core().Create<RequestGetGroupsByName>("Li");
    simulation.Step(2);
    EXPECT_FALSE(core().Has<ClanLoadingShown>());
    EXPECT_EQ(core().Get<SearchedClans>().values, std::vector<std::string>{"tigers"});
}

}  // namespace
}  // namespace zidu

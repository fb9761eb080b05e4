#include <gmock/gmock.h>

#include "shell/components/clans.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/my_clan_rules.h"
#include "support/engine_test.h"
#include "support/offline_clans.h"

namespace zidu {
namespace {

using namespace clan;
using Group = api::UserGroup;

Group Listed(const std::string& id, int state, bool open = true) {
    return {.group = {.id = id,
                      .name = id,
                      .avatarUrl = "3",
                      .langTag = "00",
                      .metadata = R"({"requiredLevel":"10"})",
                      .open = open,
                      .edgeCount = 2,
                      .maxCount = 50},
            .state = state};
}

class MyClanRulesTest : public EngineTest {
protected:
    Contexts contexts;
    CoreContext& core = contexts.core;
    CoreEntity backend = core.Raise<BackendEntity>();
};

TEST_F(MyClanRulesTest, TheFirstMembershipIsTheClanAndRequestsArePending) {
    ApplyMyClans(core, {Listed("asked", 3), Listed("lions", 2), Listed("tigers", 1)});
    const CoreEntity lions = core.EntityWith<&Clan::clanId>("lions");
    EXPECT_TRUE(core.EntityWith<&Clan::clanId>("asked").Has<BackendPendingJoinClan>());
    EXPECT_EQ(core.Holder<MyClan>(), lions);
    EXPECT_FALSE(core.EntityWith<&Clan::clanId>("tigers").Has<MyClan>());
    EXPECT_FALSE(backend.Has<BackendNoClan>());
    EXPECT_EQ(TakeLogged("second clan tigers"), 1);
    EXPECT_EQ(lions.Get<ClanName>().value, "lions");
    EXPECT_EQ(lions.Get<Province>().value, "00");
    EXPECT_EQ(lions.Get<ClanMetaData>().value, R"({"requiredLevel":"10"})");

    // A later listing updates the same entity, and a closed clan loses "open".
    ApplyMyClans(core, {Listed("lions", 2, /*open=*/false)});
    EXPECT_EQ(core.Count<Clan>(), 3);
    EXPECT_FALSE(lions.Has<OpenClan>());
}

TEST_F(MyClanRulesTest, NoMembershipFlagsNoClan) {
    for (const auto& groups : {std::vector<Group>{}, {Listed("asked", 3)}}) {
        backend.Clear<BackendNoClan>();
        ApplyMyClans(core, groups);
        EXPECT_TRUE(backend.Has<BackendNoClan>());
        EXPECT_FALSE(core.Has<MyClan>());
    }
}

TEST(MyClanRules, OnlyAKickFromThePlayersOwnClanCounts) {
    const api::Notification kick{.code = 1001, .content = R"({"group_id":"lions"})"};
    EXPECT_TRUE(IsKickFrom(kick, "lions"));
    EXPECT_FALSE(IsKickFrom(kick, "tigers")) << "a stale notice of a clan left since";
    EXPECT_FALSE(IsKickFrom(kick, ""));
    EXPECT_FALSE(IsKickFrom({.code = 1002, .content = R"({"group_id":"lions"})"}, "lions"));
    EXPECT_FALSE(IsKickFrom({.code = 1001, .content = "not json"}, "lions"));
}

TEST(ClanChatRules, AMessagesTypeOverridesItsChannelCodeUnlessAbsentOrMinusOne) {
    const struct {
        const char* content;
        int code;
        int kind;
    } cases[] = {
        {R"({"message":"hi"})", 0, 0},
        {R"({"message":"x","type":10})", 0, 10},
        {R"({"message":"x","type":-1})", 7, 7},
        {R"(not json)", 3, 3},
        {R"([1,2])", 3, 3},
        {R"({"type":"10"})", 2, 2},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MessageKind(row.content, row.code), row.kind) << row.content;
    }
}

// The player without a clan, and an open clan "Lions" led by another, kept in memory.
class MyClanFlowTest : public OfflineClansTest {
protected:
    MyClanFlowTest() {
        clans->clans["lions"] = {
            .group = {.id = "lions", .name = "Lions", .open = true, .maxCount = 50},
            .members = {{"ali", api::GroupState::kSuperadmin}}};
        player.Launch();
    }

    void OpenPage() {
        core().Raise<OpenClanPage>();
        simulation.Step();
        core().Holder<OpenClanPage>().Remove<OpenClanPage>();
        simulation.Step(2);
    }
    void Push(api::ChannelMessage message) {
        core().Create<BackendReceivedChannelMessage>(std::move(message));
        simulation.Step(2);
    }
};

TEST_F(MyClanFlowTest, TheClanPageFindsTheClanJoinsItsChatAndAKickOrALeaveClearsIt) {
    OpenPage();
    EXPECT_TRUE(core().Has<BackendNoClan>());
    EXPECT_FALSE(core().Has<MyClan>());

    // Joined from the suggestions' row.
    ASSERT_TRUE(core().Has<SuggestedClans>());
    EXPECT_TRUE(core().EntityWith<&Clan::clanId>("lions").Has<OpenClan>());
    core().Create<RequestJoinGroup>("lions");
    simulation.Step(4);
    ASSERT_TRUE(core().Has<JoinedChatClan>());
    const CoreEntity lions = core().Holder<MyClan>();
    EXPECT_EQ(lions.Get<Clan>().clanId, "lions");
    EXPECT_EQ(lions.Get<ClanName>().value, "Lions");
    EXPECT_EQ(core().Get<JoinedChatClan>().value.groupId, "lions");
    OpenPage();
    EXPECT_TRUE(lions.Has<RequestLoadClanMembers>()) << "an opening with a clan asks for members";

    // Removed by the leader, which the server tells in a notification.
    clans->clans["lions"].members.erase(kPlayer);
    core().Create<BackendNotificationReceived>(api::Notification{
        .code = api::kKickedNotification, .content = api::Encode(api::Kicked{"lions"})});
    simulation.Step(3);
    EXPECT_FALSE(core().Has<MyClan>());
    EXPECT_FALSE(core().Has<JoinedChatClan>());
    EXPECT_FALSE(core().Has<BackendClanChat>());

    // The founder of a clan of its own, alone, leaves.
    clans->clans["den"] = {.group = {.id = "den", .name = "Den", .open = true, .maxCount = 50},
                           .members = {{kPlayer, api::GroupState::kSuperadmin}}};
    OpenPage();
    const CoreEntity mine = core().Holder<MyClan>();
    ASSERT_EQ(mine.Get<Clan>().clanId, "den");
    core().Create<RequestLeaveGroup>();
    simulation.Step(3);
    EXPECT_FALSE(core().Has<MyClan>());
    EXPECT_TRUE(core().Has<BackendNoClan>());
    EXPECT_FALSE(clans->clans.contains("den")) << "the last member takes the clan along";
    EXPECT_FALSE(mine.Has<RequestLoadClanMembers>()) << "a rejoin loads the members again";
    EXPECT_EQ(mine.Get<ClanName>().value, "Den") << "the entity stays for the lists";

    // The emptied clan is gone: a load of its members fails and asks no more, so that the next
    // opening tries again.
    mine.Raise<MyClan>().Raise<RequestLoadClanMembers>();
    simulation.Step(3);
    EXPECT_FALSE(mine.Has<RequestLoadClanMembers>());
}

// The texts of the clan's chat on a device, oldest first.
std::vector<std::string> Texts(CoreContext& core) {
    std::vector<std::string> texts;
    for (const CoreEntity message : core.With<ClanMessage, ClanTextMessage>()) {
        if (!message.Has<RequestSendMessage>() && message.Has<BackendMessageId>() &&
            !message.Get<BackendMessageId>().value.empty()) {
            texts.push_back(message.Get<ClanTextMessage>().value);
        }
    }
    return texts;
}

TEST_F(MyClanFlowTest, ChatTextsArriveLiteralWithBadWordsMarkedAndOnlyFromTheClansChannel) {
    clans->clans["lions"].members[kPlayer] = api::GroupState::kMember;
    const api::ChannelMessage joined{.channelId = "3.lions",
                                     .code = 3,
                                     .content = "{}",
                                     .groupId = "lions",
                                     .messageId = "joined",
                                     .senderId = "sara"};
    clans->clans["lions"].history = {joined};
    OpenPage();
    ASSERT_TRUE(core().Has<JoinedChatClan>());
    // The history: another's joining, which names no text.
    ASSERT_EQ(core().Count<ClanMessage>(), 1);
    const CoreEntity first = core().With<ClanMessage>().front();
    EXPECT_EQ(first.Get<ClanMessageContent>().value.type, 3);
    EXPECT_EQ(first.Get<BackendSenderId>().value, "sara");

    // The joining's notice, listed again and pushed live, as it comes when the push and the
    // history's reading race after a join, stays one message.
    core().Create<ResultListChannelMessages>("3.lions", std::vector{joined});
    Push(joined);
    EXPECT_EQ(core().Count<ClanMessage>(), 1);

    // Another's texts arrive literal, their bad words marked.
    for (const char* text : {R"(salam <b>all</b>)", "shit happens"}) {
        Push({.channelId = "3.lions",
              .content = nlohmann::json{{"message", text}}.dump(),
              .groupId = "lions",
              .messageId = text,
              .senderId = "sara"});
    }
    EXPECT_THAT(Texts(core()),
                testing::UnorderedElementsAre("salam &lt;b&gt;all&lt;/b&gt;",
                                              "<b><color=yellow>shit</color></b> happens"));
    EXPECT_EQ(core().Count<MyClanMessage>(), 0);

    // The own text goes out as the game spells it, and is marked, not hidden.
    SendTextMessage(core(), "shit", "now");
    simulation.Step(3);
    EXPECT_THAT(clans->asked, testing::Contains(R"(Say 3.lions {"message":"shit"})"));
    EXPECT_EQ(core().Count<BadWord>(), 2);
    EXPECT_EQ(core().Count<MyClanMessage>(), 1);

    // Another channel's message is no chat.
    const auto before = core().Count<ClanMessage>();
    Push({.channelId = "3.elsewhere", .content = R"({"message":"hi"})", .messageId = "m"});
    EXPECT_EQ(core().Count<ClanMessage>(), before);

    // Kinds without a view are said once each; kinds past the list, not at all.
    for (const int code : {8, 11}) {
        Push({.channelId = "3.lions",
              .code = code,
              .content = "{}",
              .messageId = "m" + std::to_string(code)});
    }
    EXPECT_EQ(TakeLogged("Unsupported clan message type: BannedInGroup"), 1);
    EXPECT_EQ(TakeLogged("Unsupported clan message type"), 0);

    // The clan's messages go with it, and a history that comes after it went is no chat.
    core().Create<RequestLeaveGroup>();
    simulation.Step(3);
    ASSERT_FALSE(core().Has<MyClan>());
    EXPECT_EQ(core().Count<ClanMessage>(), 0);
    core().Create<ResultListChannelMessages>(
        "3.lions", std::vector<api::ChannelMessage>{
                       {.channelId = "3.lions", .content = R"({"message":"late"})"}});
    simulation.Step();
    EXPECT_EQ(core().Count<ClanMessage>(), 0);
}

}  // namespace
}  // namespace zidu

#include <gmock/gmock.h>

#include "backend/online_clans.h"
#include "shell/components/clans.h"
#include "social/clans/clan_chat_rules.h"
#include "social/clans/my_clan_rules.h"
#include "support/engine_test.h"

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

// Two devices on the real server, through the clan systems.
class MyClanOnlineTest : public OnlineClansTest {
protected:
    CoreContext& Core(Client& client) { return client.contexts().core; }

    void OpenPage(Client& client) {
        Core(client).Raise<OpenClanPage>();
        simulation.Step();
        Core(client).Holder<OpenClanPage>().Remove<OpenClanPage>();
    }

    // Both players signed in, and an open clan "Lions" founded by the player; its id, or "" if it
    // was not founded.
    std::string BothSignedInAndLionsFounded() {
        SignIn(player);
        SignIn(other);
        return Found(player, {.name = "Lions", .badge = "0", .metadata = "{}"});
    }

    Client& other = simulation.AddClient();
};

TEST_F(MyClanOnlineTest, TheClanPageFindsTheClanJoinsItsChatAndAKickClearsItForTheKickedOnly) {
    const std::string clan = BothSignedInAndLionsFounded();
    ASSERT_FALSE(clan.empty());

    OpenPage(other);
    ASSERT_TRUE(RunOnline([&] { return Core(other).Has<BackendNoClan>(); }));
    EXPECT_FALSE(Core(other).Has<MyClan>());

    OpenPage(player);
    ASSERT_TRUE(RunOnline([&] { return Core(player).Has<JoinedChatClan>(); }));
    const CoreEntity mine = Core(player).Holder<MyClan>();
    EXPECT_EQ(mine.Get<Clan>().clanId, clan);
    EXPECT_EQ(mine.Get<ClanName>().value, "Lions");
    EXPECT_EQ(Core(player).Get<JoinedChatClan>().value.groupId, clan);
    OpenPage(player);
    EXPECT_TRUE(mine.Has<RequestLoadClanMembers>()) << "an opening with a clan asks for members";

    // The other joins the open clan through the systems, from the suggestions' row.
    ASSERT_TRUE(RunOnline([&] { return Core(other).Has<SuggestedClans>(); }));
    EXPECT_TRUE(Core(other).EntityWith<&Clan::clanId>(clan).Has<OpenClan>());
    Core(other).Create<RequestJoinGroup>(clan);
    ASSERT_TRUE(RunOnline([&] { return Core(other).Has<JoinedChatClan>(); }));
    EXPECT_EQ(Core(other).Holder<MyClan>().Get<Clan>().clanId, clan);

    // Removed by the founder: only the removed player's clan goes.
    ASSERT_TRUE(Stepped(player, clan, MemberStep::kRemove, Backend(other).UserId()));
    ASSERT_TRUE(RunOnline([&] { return !Core(other).Has<MyClan>(); }));
    EXPECT_FALSE(Core(other).Has<JoinedChatClan>());
    ASSERT_TRUE(RunOnline([&] { return !Core(other).Has<BackendClanChat>(); }));
    EXPECT_TRUE(Core(player).Has<MyClan>());

    // The founder, alone, leaves.
    Core(player).Create<RequestLeaveGroup>();
    ASSERT_TRUE(RunOnline([&] { return !Core(player).Has<MyClan>(); }));
    EXPECT_TRUE(Core(player).Has<BackendNoClan>());
    EXPECT_FALSE(mine.Has<RequestLoadClanMembers>()) << "a rejoin loads the members again";
    EXPECT_EQ(mine.Get<ClanName>().value, "Lions") << "the entity stays for the lists";

    // The emptied clan is gone: a load of its members fails and asks no more, so that the next
    // opening tries again.
    mine.Raise<MyClan>().Raise<RequestLoadClanMembers>();
    ASSERT_TRUE(RunOnline([&] { return !mine.Has<RequestLoadClanMembers>(); }));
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

TEST_F(MyClanOnlineTest, ChatTextsArriveLiteralWithBadWordsMarkedAndOnlyFromTheClansChannel) {
    const std::string clan = BothSignedInAndLionsFounded();
    ASSERT_FALSE(clan.empty());
    ASSERT_TRUE(Joined(other, clan));
    for (Client* client : {&player, &other}) {
        OpenPage(*client);
        ASSERT_TRUE(RunOnline([&] { return Core(*client).Has<JoinedChatClan>(); }));
    }
    // The history: the other's joining, which names no text.
    for (Client* client : {&player, &other}) {
        ASSERT_TRUE(RunOnline([&] { return Core(*client).Count<ClanMessage>() == 1; }));
    }
    const CoreEntity joined = Core(player).With<ClanMessage>().front();
    EXPECT_EQ(joined.Get<ClanMessageContent>().value.type, 3);
    EXPECT_EQ(joined.Get<BackendSenderId>().value, Backend(other).UserId());

    // The joining's notice, listed again and pushed live, as it comes when the push and the
    // history's reading race after a join, stays one message.
    const std::string channel = Core(player).Get<JoinedChatClan>().value.id;
    const std::vector<api::ChannelMessage> history =
        Asked<std::vector<api::ChannelMessage>>(player, [&](IClans& clans, auto& outcome) {
            return clans.History(channel, outcome);
        }).value;
    ASSERT_EQ(history.size(), 1u);
    Core(player).Create<ResultListChannelMessages>(channel, history);
    Core(player).Create<BackendReceivedChannelMessage>(history[0]);
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMessage>(), 1);

    SendTextMessage(Core(other), "salam <b>all</b>", "now");
    SendTextMessage(Core(other), "shit happens", "now");
    ASSERT_TRUE(RunOnline([&] { return Texts(Core(player)).size() == 2; }));
    EXPECT_THAT(Texts(Core(player)),
                testing::UnorderedElementsAre("salam &lt;b&gt;all&lt;/b&gt;",
                                              "<b><color=yellow>shit</color></b> happens"));
    EXPECT_EQ(Core(player).Count<MyClanMessage>(), 0);
    ASSERT_TRUE(RunOnline([&] { return Texts(Core(other)).size() == 2; }));
    EXPECT_EQ(Core(other).Count<BadWord>(), 2) << "the own text is marked, not hidden";
    EXPECT_EQ(Core(other).Count<MyClanMessage>(), 5) << "two sent, their echoes, the joining";

    // Another channel's message, and a history that comes after the clan went, are no chat.
    const auto before = Core(player).Count<ClanMessage>();
    Core(player).Create<BackendReceivedChannelMessage>(api::ChannelMessage{
        .channelId = "3.elsewhere", .content = R"({"message":"hi"})", .messageId = "m"});
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMessage>(), before);

    // Kinds without a view are said once each; kinds past the list, not at all.
    for (const int code : {8, 11}) {
        Core(player).Create<BackendReceivedChannelMessage>(
            api::ChannelMessage{.channelId = channel,
                                .code = code,
                                .content = "{}",
                                .messageId = "m" + std::to_string(code)});
    }
    simulation.Step(2);
    EXPECT_EQ(TakeLogged("Unsupported clan message type: BannedinGroup"), 1);
    EXPECT_EQ(TakeLogged("Unsupported clan message type"), 0);
    ASSERT_TRUE(Left(other, clan));
    Core(player).Create<RequestLeaveGroup>();
    ASSERT_TRUE(RunOnline([&] { return !Core(player).Has<MyClan>(); }));
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMessage>(), 0) << "the clan's messages go with it";
    Core(player).Create<ResultListChannelMessages>(
        channel, std::vector<api::ChannelMessage>{
                     {.channelId = channel, .content = R"({"message":"late"})"}});
    simulation.Step();
    EXPECT_EQ(Core(player).Count<ClanMessage>(), 0);
}

}  // namespace
}  // namespace zidu

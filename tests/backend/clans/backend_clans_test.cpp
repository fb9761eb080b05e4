#include <gmock/gmock.h>

#include "backend/online_clans.h"

namespace zidu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Lifetime {};

// What one player's socket hears.
struct Pushes {
    explicit Pushes(Client& client) {
        Backend(client).socket->onPush.Subscribe(
            listener, [this](const std::string& kind, const nlohmann::json& body) {
                (kind == "channel_message" ? messages : notifications).push_back(body);
            });
    }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        codes.reserve(messages.size());
        for (const auto& message : messages) {
            codes.push_back(message.value("code", -1));
        }
        return codes;
    }
    Listener listener;
    std::vector<nlohmann::json> messages;
    std::vector<nlohmann::json> notifications;
};

// The clans' calls on the real server, as the game's backend sends them.
class BackendClansTest : public OnlineClansTest {
protected:
    std::vector<api::UserGroup> MyClans(Client& client) {
        const auto listed = Asked<std::vector<api::UserGroup>>(
            client, [](IClans& clans, auto& outcome) { return clans.PlayersClans(outcome); });
        EXPECT_TRUE(listed);
        return listed.value;
    }

    // Each member's state, by user id.
    std::map<std::string, std::int64_t> Members(const std::string& groupId) {
        std::map<std::string, std::int64_t> states;
        for (const api::GroupUser& entry :
             Asked<std::vector<api::GroupUser>>(player, [&](IClans& clans, auto& outcome) {
                 return clans.Members(groupId, outcome);
             }).value) {
            states[entry.user.id] = entry.state;
        }
        return states;
    }

    std::vector<std::string> Search(const std::string& filter) {
        std::vector<std::string> names;
        for (const api::Group& group :
             Asked<std::vector<api::Group>>(other, [&](IClans& clans, auto& outcome) {
                 return clans.Find(filter, outcome);
             }).value) {
            names.push_back(group.name);
        }
        return names;
    }

    BackendOutcome<api::Nothing> Step(Client& client, const std::string& clan, MemberStep step,
                                      const std::string& userId) {
        return Asked<api::Nothing>(client, [&](IClans& clans, auto& outcome) {
            return clans.Step(clan, step, userId, outcome);
        });
    }

    BackendOutcome<api::SentMessage> Say(Client& client, const std::string& channel,
                                         const std::string& content) {
        return Asked<api::SentMessage>(client, [&](IClans& clans, auto& outcome) {
            return clans.Say(channel, content, outcome);
        });
    }

    std::string JoinChat(Client& client, const std::string& clan) {
        const auto joined = Asked<api::Channel>(
            client, [&](IClans& clans, auto& outcome) { return clans.JoinChat(clan, outcome); });
        EXPECT_TRUE(joined) << joined.error->message;
        EXPECT_EQ(joined.value.groupId, clan);
        return joined.value.id;
    }

    BackendOutcome<api::Nothing> Unsay(Client& client, const std::string& channel,
                                       const std::string& message) {
        return Asked<api::Nothing>(client, [&](IClans& clans, auto& outcome) {
            return clans.Unsay(channel, message, outcome);
        });
    }

    Client& other = simulation.AddClient();
};

// The game refuses before it sends what the server would refuse, in the server's words.
TEST_F(BackendClansTest, ACreationRefusesANameOrADescriptionPastItsBoundsWithoutAskingTheServer) {
    SignIn(player);
    for (const NewClan& clan : {NewClan{.name = std::string(21, 'a')},
                                NewClan{.name = "Lions", .description = std::string(251, 'd')}}) {
        const auto made = Asked<api::Group>(
            player, [&](IClans& clans, auto& outcome) { return clans.Create(clan, outcome); });
        ASSERT_FALSE(made);
        EXPECT_TRUE(made.Refused());
        EXPECT_EQ(made.error->status, 0) << "never sent";
        EXPECT_THAT(made.error->message, HasSubstr("at most 20 characters"));
    }
    EXPECT_TRUE(MyClans(player).empty());
}

TEST_F(BackendClansTest, TwoPlayersFindJoinRunAndChatInAClosedClan) {
    SignIn(player);
    SignIn(other);
    const std::string me = Backend(player).UserId();
    const std::string them = Backend(other).UserId();
    const std::string clan = Found(player, "Lions_50%", /*open=*/false, R"({"level":10})");

    // Stored with the prefix, the metadata as the text it was given, badge and province as given.
    const auto mine = MyClans(player);
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].group.name, "Lions_50%");
    EXPECT_EQ(mine[0].state, 0);
    EXPECT_EQ(mine[0].group.metadata, R"({"level":10})");
    EXPECT_EQ(mine[0].group.avatarUrl, "2");
    EXPECT_EQ(mine[0].group.langTag, "05");

    // The filter's "_" and "%" are the name's own; only the final wildcard is added.
    EXPECT_THAT(Search("Lions_5"), ElementsAre("Lions_50%"));
    EXPECT_THAT(Search("Lions%"), ElementsAre());
    EXPECT_THAT(Search(""), ElementsAre("Lions_50%")) << "the suggestions";

    const std::string channel = JoinChat(player, clan);
    Pushes heard(player);
    Pushes told(other);

    // A request, accepted.
    EXPECT_TRUE((Asked<api::Nothing>(
        other, [&](IClans& clans, auto& outcome) { return clans.Join(clan, outcome); })));
    EXPECT_EQ(MyClans(other).at(0).state, 3);
    EXPECT_EQ(Members(clan), (std::map<std::string, std::int64_t>{{me, 0}, {them, 3}}));
    EXPECT_TRUE(Step(player, clan, MemberStep::kAccept, them));

    // Both ways.
    EXPECT_EQ(JoinChat(other, clan), channel);
    const auto sent = Say(other, channel, R"({"text":"salam"})");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent.value.channelId, channel);
    EXPECT_TRUE(Say(player, channel, R"({"text":"khosh amadi"})"));
    ASSERT_TRUE(RunOnline([&] { return told.messages.size() == 2; }));

    // Promoted and demoted one rank each.
    EXPECT_TRUE(Step(player, clan, MemberStep::kPromote, them));
    EXPECT_EQ(Members(clan).at(them), 1);
    EXPECT_TRUE(Step(player, clan, MemberStep::kDemote, them));
    EXPECT_EQ(Members(clan).at(them), 2);

    const auto history = Asked<std::vector<api::ChannelMessage>>(
        player, [&](IClans& clans, auto& outcome) { return clans.History(channel, outcome); });
    ASSERT_EQ(history.value.size(), 6);
    EXPECT_EQ(history.value[0].code, 9) << "newest first";
    EXPECT_EQ(history.value[3].content, R"({"text":"salam"})");

    // An author removes their own message; the other's is not theirs to remove.
    EXPECT_TRUE(Unsay(other, channel, sent.value.messageId));
    EXPECT_TRUE(Unsay(other, channel, history.value[2].messageId).Refused());

    // Removed: told by notice, and no longer hearing the channel.
    EXPECT_TRUE(Step(player, clan, MemberStep::kRemove, them));
    ASSERT_TRUE(RunOnline([&] { return !told.notifications.empty(); }));
    EXPECT_TRUE(MyClans(other).empty());
    EXPECT_THAT(heard.Codes(), ElementsAre(0, 4, 0, 0, 7, 9, 6));

    // The founder alone may leave; the clan goes with them.
    EXPECT_TRUE((Asked<api::Nothing>(
        player, [&](IClans& clans, auto& outcome) { return clans.Leave(clan, outcome); })));
    EXPECT_THAT(Search("Lions"), ElementsAre());
}

TEST_F(BackendClansTest, RefusedStepsSayWhyAndChangeNothing) {
    SignIn(player);
    SignIn(other);
    const std::string me = Backend(player).UserId();
    const std::string them = Backend(other).UserId();
    const std::string clan = Found(player, "Tigers");

    // A taken name, with the server's status.
    const auto taken = Asked<api::Group>(other, [&](IClans& clans, auto& outcome) {
        return clans.Create({.name = "Tigers"}, outcome);
    });
    ASSERT_TRUE(taken.Refused());
    EXPECT_EQ(taken.error->status, 409);
    EXPECT_TRUE(taken.value.id.empty());
    EXPECT_TRUE((Asked<api::Nothing>(
        other, [&](IClans& clans, auto& outcome) { return clans.Join(clan, outcome); })));

    // A member promotes nobody, themselves included, and demotes and removes nobody.
    for (const auto& [step, target] :
         {std::pair{MemberStep::kPromote, me}, std::pair{MemberStep::kPromote, them},
          std::pair{MemberStep::kDemote, me}, std::pair{MemberStep::kRemove, me}}) {
        const auto refused = Step(other, clan, step, target);
        ASSERT_TRUE(refused.Refused());
        EXPECT_EQ(refused.error->status, 403);
    }

    // The last superadmin stays while others remain; the server's message reaches the game.
    const auto stays = Asked<api::Nothing>(
        player, [&](IClans& clans, auto& outcome) { return clans.Leave(clan, outcome); });
    ASSERT_TRUE(stays.Refused());
    EXPECT_EQ(stays.error->status, 412);
    EXPECT_FALSE(stays.error->message.empty());
    EXPECT_EQ(Members(clan), (std::map<std::string, std::int64_t>{{me, 0}, {them, 2}}));

    // Chat wants membership and an object without "type".
    const std::string channel = JoinChat(other, clan);
    for (const char* content : {R"({"type":6})", "salam", R"(["x"])"}) {
        EXPECT_TRUE(Say(other, channel, content).Refused()) << content;
    }
}

}  // namespace
}  // namespace zidu

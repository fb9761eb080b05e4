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
        Backend(client).Socket->onPush.Subscribe(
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

class ClanCallsTest : public OnlineClansTest {
protected:
    // Creates a clan of `player`'s and gives its id.
    std::string Found(const std::string& name, bool open) {
        std::string id;
        EXPECT_TRUE(Await(player, [&] {
            return Backend(player).CreateGroupAsync(
                name, "Ours", open, 50, "fa", R"({"level":10})", "3",
                [&](const std::string& created) { id = created; },
                [](const std::string& error) { ADD_FAILURE() << error; });
        }));
        return id;
    }

    std::vector<GameBackend::GroupWithState> MyClans(Client& client) {
        std::vector<GameBackend::GroupWithState> groups;
        EXPECT_TRUE(Await(client, [&] {
            return Backend(client).LoadMyClan(
                [&](const auto& listed) { groups = listed; },
                [](const std::string& error) { ADD_FAILURE() << error; });
        }));
        return groups;
    }

    // Each member's state, by user id.
    std::map<std::string, int> Members(const std::string& groupId) {
        std::map<std::string, int> states;
        EXPECT_TRUE(Await(player, [&] {
            return Backend(player).LoadClanMembers(groupId, [&](const nlohmann::json& list) {
                for (const auto& entry : list["group_users"]) {
                    states[entry["user"]["id"].get<std::string>()] = entry["state"].get<int>();
                }
            });
        }));
        return states;
    }

    std::vector<std::string> Search(const std::string& filter) {
        std::vector<std::string> names;
        EXPECT_TRUE(Await(other, [&] {
            return Backend(other).GetGroupsByNameContains(filter, [&](const nlohmann::json& list) {
                for (const auto& group : list["groups"]) {
                    names.push_back(group["name"].get<std::string>());
                }
            });
        }));
        return names;
    }

    Client& other = simulation.AddClient();
};

TEST_F(ClanCallsTest, ACreationRefusesAnEmptyNameOrNoRoomWithoutAskingTheServer) {
    SignIn(player);
    struct Case {
        const char* name;
        int size;
        const char* error;
    };
    for (const Case& c : {Case{"", 50, "Invalid input: Group ID cannot be null or empty"},
                          Case{"Lions", 0, "Invalid input: Max size must be greater than 0"}}) {
        std::string failure;
        ASSERT_TRUE(Await(player, [&] {
            return Backend(player).CreateGroupAsync(
                c.name, "", true, c.size, "", "{}", "0",
                [](const std::string&) { ADD_FAILURE() << "created"; },
                [&](const std::string& text) { failure = text; });
        }));
        EXPECT_EQ(failure, c.error);
    }
    EXPECT_TRUE(MyClans(player).empty());
}

TEST_F(ClanCallsTest, TwoPlayersFindJoinRunAndChatInAClosedClan) {
    SignIn(player);
    SignIn(other);
    const std::string me = Backend(player).UserId();
    const std::string them = Backend(other).UserId();
    const std::string clan = Found("Lions_50%", /*open=*/false);
    EXPECT_EQ(Backend(player).groupIdFromServer, clan);

    // Stored with the prefix, the metadata as the text it was given, badge and province as given.
    const auto mine = MyClans(player);
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].GroupName, "Lions_50%");
    EXPECT_EQ(mine[0].state, 0);
    EXPECT_EQ(mine[0].Group["name"], "zidu_Lions_50%");
    EXPECT_EQ(mine[0].Group["metadata"], R"({"level":10})");
    EXPECT_EQ(mine[0].Group["avatar_url"], "3");
    EXPECT_EQ(mine[0].Group["lang_tag"], "fa");
    EXPECT_EQ(TakeLogged("Failed to create group"), 0);

    // The filter's "_" and "%" are the name's own; only the final wildcard is added.
    EXPECT_THAT(Search("Lions_5"), ElementsAre("zidu_Lions_50%"));
    EXPECT_THAT(Search("Lions%"), ElementsAre());
    std::vector<std::string> suggested;
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).LoadSuggestedClan([&](const nlohmann::json& list) {
            for (const auto& group : list["groups"]) {
                suggested.push_back(group["id"].get<std::string>());
            }
        });
    }));
    EXPECT_THAT(suggested, ElementsAre(clan));

    ASSERT_TRUE(Await(player, [&] { return Backend(player).JoinClanChatAsync(clan, {}); }));
    const std::string channel = Backend(player).clanChannel.value("id", "");
    Pushes heard(player);
    Pushes told(other);

    // A request, accepted.
    std::string joined;
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).JoinGroup(clan, [&](const std::string& id) { joined = id; });
    }));
    EXPECT_EQ(joined, clan);
    EXPECT_EQ(MyClans(other).at(0).state, 3);
    EXPECT_EQ(Members(clan), (std::map<std::string, int>{{me, 0}, {them, 3}}));
    std::string added;
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).AddGroupUsersAsync(them, clan,
                                                  [&](const std::string& id) { added = id; });
    }));
    EXPECT_EQ(added, them);

    // Both ways.
    ASSERT_TRUE(Await(other, [&] { return Backend(other).JoinClanChatAsync(clan, {}); }));
    nlohmann::json sent;
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).BackendSendMessage("any group", R"({"text":"salam"})",
                                                 [&](const nlohmann::json& ack) { sent = ack; });
    }));
    EXPECT_EQ(sent["channel_id"], channel);
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).BackendSendMessage(clan, R"({"text":"khosh amadi"})", {});
    }));
    ASSERT_TRUE(RunOnline([&] { return told.messages.size() == 2; }));

    // Promoted and demoted one rank each.
    ASSERT_TRUE(Await(
        player, [&] { return Backend(player).PromoteGroupUsersAsync(clan, them, [] {}, {}); }));
    EXPECT_EQ(Members(clan).at(them), 1);
    ASSERT_TRUE(Await(
        player, [&] { return Backend(player).DemoteGroupUsersAsync(clan, them, [] {}, {}); }));
    EXPECT_EQ(Members(clan).at(them), 2);

    nlohmann::json history;
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).ListChannelMessages(
            channel, [&](const nlohmann::json& list) { history = list["messages"]; });
    }));
    ASSERT_EQ(history.size(), 6) << history;
    EXPECT_EQ(history[0]["code"], 9) << "newest first";
    EXPECT_EQ(history[3]["content"], R"({"text":"salam"})");

    // An author removes their own message; the other's is not theirs to remove.
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).RemoveChatMessageAsync(channel, sent["message_id"], {});
    }));
    EXPECT_FALSE(Await(other, [&] {
        return Backend(other).RemoveChatMessageAsync(channel, history[2]["message_id"], {});
    }));

    // Removed: told by notice, and no longer hearing the channel.
    std::string kicked;
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).KickGroupUsersAsync(them, clan,
                                                   [&](const std::string& id) { kicked = id; });
    }));
    EXPECT_EQ(kicked, them);
    ASSERT_TRUE(RunOnline([&] { return !told.notifications.empty(); }));
    EXPECT_TRUE(MyClans(other).empty());
    EXPECT_THAT(heard.Codes(), ElementsAre(0, 4, 0, 0, 7, 9, 6));

    // The founder alone may leave; the clan goes with them.
    std::string left;
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).LeaveGroup(
            clan, [&](const std::string& id) { left = id; },
            [](const BackendError& error) { ADD_FAILURE() << error.message; });
    }));
    EXPECT_EQ(left, clan);
    EXPECT_THAT(Search("Lions"), ElementsAre());
}

TEST_F(ClanCallsTest, RefusedStepsReachTheirErrorCallbacksAndChangeNothing) {
    SignIn(player);
    SignIn(other);
    const std::string me = Backend(player).UserId();
    const std::string them = Backend(other).UserId();
    const std::string clan = Found("Tigers", /*open=*/true);

    // A taken name, with the server's status and code.
    std::string failure;
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).CreateGroupAsync(
            "Tigers", "", true, 50, "", "{}", "0",
            [](const std::string&) { ADD_FAILURE() << "created"; },
            [&](const std::string& text) { failure = text; });
    }));
    EXPECT_THAT(failure, HasSubstr("Backend error: "));
    EXPECT_THAT(failure, HasSubstr("(status 409, code "));
    ASSERT_TRUE(Await(other, [&] { return Backend(other).JoinGroup(clan, {}); }));

    // A member promotes nobody, themselves included.
    for (const std::string& target : {me, them}) {
        std::optional<BackendError> refused;
        ASSERT_TRUE(Await(other, [&] {
            return Backend(other).PromoteGroupUsersAsync(
                clan, target, [] { ADD_FAILURE() << "promoted"; },
                [&](const BackendError& error) { refused = error; });
        }));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 403);
        EXPECT_EQ(TakeLogged("Failed to promote user: "), 1);
    }
    std::optional<BackendError> refused;
    ASSERT_TRUE(Await(other, [&] {
        return Backend(other).DemoteGroupUsersAsync(
            clan, me, [] { ADD_FAILURE() << "demoted"; },
            [&](const BackendError& error) { refused = error; });
    }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(TakeLogged("Failed to demote user: "), 1);
    EXPECT_FALSE(Await(other, [&] { return Backend(other).KickGroupUsersAsync(me, clan, {}); }));

    // The last superadmin stays while others remain; the server's message reaches the game.
    refused.reset();
    ASSERT_TRUE(Await(player, [&] {
        return Backend(player).LeaveGroup(
            clan, [](const std::string&) { ADD_FAILURE() << "left"; },
            [&](const BackendError& error) { refused = error; });
    }));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 412);
    EXPECT_FALSE(refused->message.empty());
    EXPECT_EQ(Members(clan), (std::map<std::string, int>{{me, 0}, {them, 2}}));

    // Chat wants membership and an object without "type".
    ASSERT_TRUE(Await(other, [&] { return Backend(other).JoinClanChatAsync(clan, {}); }));
    for (const char* content : {R"({"type":6})", "salam", R"(["x"])"}) {
        EXPECT_FALSE(Await(other, [&] {
            return Backend(other).BackendSendMessage(clan, content, {});
        })) << content;
    }
}

}  // namespace
}  // namespace zidu

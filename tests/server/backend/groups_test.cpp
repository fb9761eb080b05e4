/*
 * Checks clans from the outside, through HTTP calls and push sockets: who may change whose
 * membership, how clans fill and empty, what creation and search accept, and what the clan's
 * channel carries. The fixture signs players in by name, keeps their tokens and ids, and points
 * its helpers at one current clan. A test moves players into the states it needs, acts as one of
 * them, then reads the status, the member list, the pushes or the channel's history. States run 0
 * superadmin, 1 admin, 2 member, 3 request, so a lower number is a higher rank.
 */
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <chrono>
#include <latch>
#include <map>
#include <thread>

#include "server/backend/backend_server.h"
#include "support/harness/patience.h"
#include "support/harness/push_socket.h"

namespace zidu {
namespace {

using nlohmann::json;

// A clan made by ana, the superadmin, and players who can be put in any state of a clan.
class GroupsTest : public BackendServerTest {
protected:
    // The order matters: the base class provides `calls`, which signing in needs, and Create sends
    // ana's token, which exists only once she has signed in.
    void SetUp() override {
        BackendServerTest::SetUp();
        for (const char* name : {"ana", "bob", "cy", "dee"}) {
            Player(name);
        }
        group = Create("ana", "zidu_Lions", /*open=*/false).body["id"];
    }

    // Signs the player in the first time.
    void Player(const std::string& name) {
        // A name already signed in keeps its token and id, so calling this again for the same
        // player changes nothing.
        if (!tokens.contains(name)) {
            const HttpAnswer answer = calls->SignIn("device-of-" + name);
            tokens[name] = answer.body["token"];
            ids[name] = answer.body["user_id"];
        }
    }
    // Gives back the whole answer, so a caller can take the new clan's id or check a refusal's
    // status. The player must have signed in first, or the token sent is an empty string.
    HttpAnswer Create(const std::string& who, const std::string& name, bool open) {
        return calls->Call("POST", "/v1/group",
                           {{"name", name},
                            {"description", "we play"},
                            {"avatar_url", "3"},
                            {"lang_tag", "00"},
                            {"open", open},
                            {"max_count", 50}},
                           tokens[who]);
    }
    // Acts on the clan in `group`; a test that assigns another id there redirects Act, StateOf and
    // Make together. Without a target the query is left out, as joining and leaving concern the
    // caller.
    HttpAnswer Act(const std::string& who, const std::string& action,
                   const std::string& target = {}) {
        return calls->Call("POST",
                           "/v1/group/" + group + "/" + action +
                               (target.empty() ? "" : "?user_ids=" + ids[target]),
                           json::object(), tokens[who]);
    }
    // The player's state in the clan; 4 for none.
    int StateOf(const std::string& name) {
        // The list is read with the player's own token, which works for outsiders too. Requests
        // are listed with state 3, so 4 means that the player is not in the list at all.
        const json body =
            calls->Call("GET", "/v1/group/" + group + "/user", nullptr, tokens[name]).body;
        for (const json& member : body["group_users"]) {
            if (member["user"]["id"] == ids[name]) {
                return member["state"];
            }
        }
        return 4;
    }
    // Puts the player in the state, by the superadmin `founder`.
    void Make(const std::string& who, int state, const std::string& founder = "ana") {
        // Climbs one step at a time: join files a request (3), add makes a member (2), and each
        // promote takes one off. For state 1 the loop runs once, for 0 twice, and for 3 the join
        // is enough. It counts on a closed clan, since an open one takes the player in at the
        // join.
        ASSERT_EQ(Act(who, "join").status, 200);
        if (state < 3) {
            ASSERT_EQ(Act(founder, "add", who).status, 200);
        }
        for (int rank = 2; rank > state; --rank) {
            ASSERT_EQ(Act(founder, "promote", who).status, 200);
        }
    }

    // Both are keyed by the player's short name, such as "ana", and filled by Player.
    std::map<std::string, std::string> tokens, ids;
    std::string group;
};

TEST_P(GroupsTest, EachRightIsTheServersToCheck) {
    // One attempt: an actor in one state tries the action on a target in another. Besides the
    // status, the target's state afterwards is checked, so a refusal must also leave the target as
    // it was.
    struct Case {
        const char* what;
        int actorState;
        int targetState;  // 4 for none
        const char* action;
        int status;
        int targetAfter;
    };
    // "kick" serves both to deny a request (3 to 4) and to remove a member (2 to 4), but an admin
    // is out of its reach even for a superadmin. "add" needs a request to accept: for a player who
    // never asked it answers 412, not 403.
    const Case cases[] = {
        {"a member accepts a request", 2, 3, "add", 403, 3},
        {"an admin accepts a request", 1, 3, "add", 200, 2},
        {"an admin adds who never asked", 1, 4, "add", 412, 4},
        {"an admin denies a request", 1, 3, "kick", 200, 4},
        {"an admin removes a member", 1, 2, "kick", 200, 4},
        {"an admin removes an admin", 1, 1, "kick", 403, 1},
        {"a member removes a member", 2, 2, "kick", 403, 2},
        {"an admin promotes a member", 1, 2, "promote", 200, 1},
        {"an admin makes an admin superadmin", 1, 1, "promote", 403, 1},
        {"a superadmin makes an admin superadmin", 0, 1, "promote", 200, 0},
        {"a member promotes a member", 2, 2, "promote", 403, 2},
        {"a superadmin promotes a request", 0, 3, "promote", 403, 3},
        {"an admin demotes an admin", 1, 1, "demote", 200, 2},
        {"an admin demotes a superadmin", 1, 0, "demote", 403, 0},
        {"a superadmin demotes a superadmin", 0, 0, "demote", 200, 1},
        {"an admin demotes a member", 1, 2, "demote", 403, 2},
        {"a request promotes a member", 3, 2, "promote", 403, 2},
        {"a superadmin promotes a member", 0, 2, "promote", 200, 1},
        {"a superadmin demotes an admin", 0, 1, "demote", 200, 2},
        {"a member demotes an admin", 2, 1, "demote", 403, 1},
        {"a superadmin denies a request", 0, 3, "kick", 200, 4},
        {"a superadmin removes an admin", 0, 1, "kick", 403, 1},
        {"a request accepts a request", 3, 3, "add", 403, 3},
        {"an outsider removes a member", 4, 2, "kick", 403, 2},
        {"an outsider accepts a request", 4, 3, "add", 403, 3},
    };
    int number = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A clan of its own for each case.
        const std::string suffix = std::to_string(++number);
        // The founder is a third player, who remains a superadmin while actor and target are moved
        // about. Row 2 gets founder2, actor2, target2 and the clan zidu_Case2; new names are
        // needed because a player may be in one clan only and a clan's name may be taken once.
        const std::string founder = "founder" + suffix, actor = "actor" + suffix,
                          target = "target" + suffix;
        for (const std::string& name : {founder, actor, target}) {
            Player(name);
        }
        group = Create(founder, "zidu_Case" + suffix, false).body["id"];
        // State 4 stands for an outsider, who needs no preparing.
        if (row.actorState < 4) {
            Make(actor, row.actorState, founder);
        }
        if (row.targetState < 4) {
            Make(target, row.targetState, founder);
        }
        EXPECT_EQ(Act(actor, row.action, target).status, row.status);
        EXPECT_EQ(StateOf(target), row.targetAfter);
    }
}

TEST_P(GroupsTest, JoiningOpenAndClosedClansAndLeavingThem) {
    // The same empty answer whether it takes the player in or files a request; twice is once.
    EXPECT_EQ(Act("bob", "join").body, json::object());
    EXPECT_EQ(Act("bob", "join").status, 200);
    EXPECT_EQ(StateOf("bob"), 3);
    const json asked =
        calls->Call("GET", "/v1/user/" + ids["bob"] + "/group", nullptr, tokens["bob"]).body;
    // One entry although bob asked twice. The size is asserted because the next line reads the
    // first element.
    ASSERT_EQ(asked["user_groups"].size(), 1);
    EXPECT_EQ(asked["user_groups"][0]["state"], 3) << "a player's requests are among their clans";
    // This clan is open, so bob's join below makes him a member at once, with nobody to accept
    // him.
    const std::string open = Create("cy", "zidu_Tigers", true).body["id"];
    EXPECT_EQ(
        calls->Call("POST", "/v1/group/" + open + "/join", json::object(), tokens["bob"]).status,
        200);
    // Becoming a member elsewhere withdrew the request, and one clan is all a player may have.
    EXPECT_EQ(StateOf("bob"), 4);
    // Bob is now a member of cy's clan, so he may neither ask elsewhere nor found a clan. Dee is
    // in no clan, so her 409 comes from the name alone, which ana's clan already has.
    EXPECT_EQ(Act("bob", "join").status, 412);
    EXPECT_EQ(Create("bob", "zidu_Bobs", true).status, 412);
    EXPECT_EQ(Create("dee", "zidu_Lions", true).status, 409);

    // The last superadmin stays while others remain; an emptied clan is gone.
    EXPECT_EQ(
        calls->Call("POST", "/v1/group/" + open + "/leave", json::object(), tokens["cy"]).status,
        412);
    // With bob gone cy is alone, and the very call that was refused above now succeeds. The 404 at
    // the end shows that the clan went with its last member.
    calls->Call("POST", "/v1/group/" + open + "/leave", json::object(), tokens["bob"]);
    EXPECT_EQ(
        calls->Call("POST", "/v1/group/" + open + "/leave", json::object(), tokens["cy"]).status,
        200);
    EXPECT_EQ(calls->Call("GET", "/v1/group/" + open + "/user", nullptr, tokens["cy"]).status, 404);
}

TEST_P(GroupsTest, TheLastSuperadminNeitherStepsDownNorLeavesTheClanWithoutOne) {
    // Being alone lets a superadmin leave, but not step down, as the clan would go on without one.
    EXPECT_EQ(Act("ana", "demote", "ana").status, 412) << "alone in the clan";
    Make("bob", 1);
    Make("cy", 3);
    EXPECT_EQ(Act("ana", "demote", "ana").status, 412);
    EXPECT_EQ(Act("ana", "leave").status, 412);
    EXPECT_EQ(StateOf("ana"), 0);
    // With a second superadmin either may step down, and then leave, but not both.
    ASSERT_EQ(Act("ana", "promote", "bob").status, 200);
    // Ana drops to admin, which leaves bob the only superadmin. His own demotion is therefore
    // refused, while ana may now leave.
    EXPECT_EQ(Act("ana", "demote", "ana").status, 200);
    EXPECT_EQ(Act("bob", "demote", "bob").status, 412);
    EXPECT_EQ(Act("ana", "leave").status, 200);
    EXPECT_EQ(StateOf("bob"), 0);
    // Cy's request has waited since before the ranks changed hands, and bob can still accept it.
    EXPECT_EQ(Act("bob", "add", "cy").status, 200) << "the clan still has one who accepts";
}

TEST_P(GroupsTest, AFullClanTakesNoOneAndRequestsDoNotCount) {
    // The founder takes one of the two places, so cy fills the clan and dee is turned away with
    // 412, though it is open.
    const HttpAnswer small =
        calls->Call("POST", "/v1/group", {{"name", "zidu_Pair"}, {"open", true}, {"max_count", 2}},
                    tokens["bob"]);
    const std::string pair = small.body["id"];
    EXPECT_EQ(
        calls->Call("POST", "/v1/group/" + pair + "/join", json::object(), tokens["cy"]).status,
        200);
    EXPECT_EQ(
        calls->Call("POST", "/v1/group/" + pair + "/join", json::object(), tokens["dee"]).status,
        412);
    Make("dee", 3);  // a request to ana's clan, which has room
    EXPECT_EQ(StateOf("dee"), 3);
    // Fifty is what the other clans here ask for and get; 51 is one too many and is refused as a
    // bad request.
    EXPECT_EQ(
        calls->Call("POST", "/v1/group", {{"name", "zidu_Big"}, {"max_count", 51}}, tokens["dee"])
            .status,
        400);
}

TEST_P(GroupsTest, ACreationKeepsItsFieldsWithinTheirBounds) {
    const auto create = [&](const std::string& founder, const std::string& name,
                            const std::string& description, const std::string& language) {
        // Each creation comes from a founder of its own, since one who already has a clan would be
        // refused for that and not for the field under test.
        return calls->Call("POST", "/v1/group",
                           {{"name", name},
                            {"description", description},
                            {"avatar_url", "3"},
                            {"lang_tag", language},
                            {"max_count", 50}},
                           SignIn("device-of-" + founder));
    };
    // Twenty characters after the prefix, counted as the game counts them: a character outside
    // the basic plane is two.
    const std::string twenty = "zidu_" + std::string(18, 'a') + "\U0001F981";
    // The 250 letters take 500 bytes in UTF-8, so a bound counted in bytes would refuse a
    // description that is just within it.
    std::string persian;
    for (int letter = 0; letter < 250; ++letter) {
        persian += "\u0634";  // two bytes, one character
    }
    const HttpAnswer made = create("eve", twenty, persian, "");
    ASSERT_EQ(made.status, 200) << made.body;
    EXPECT_EQ(made.body["name"], twenty);
    EXPECT_EQ(made.body["description"], persian);
    EXPECT_EQ(made.body["lang_tag"], "") << "no province";
    EXPECT_EQ(made.body["avatar_url"], "3");
    EXPECT_EQ(create("fay", "zidu_Markazi", "", "00").body["lang_tag"], "00");
    // The longest name has 18 letters and one character that counts as two, which makes 20; one
    // more "a" makes 21. Likewise the next line's description has 251 letters. An empty name is
    // refused as well.
    EXPECT_EQ(create("gus", twenty + "a", "", "").status, 400);
    EXPECT_EQ(create("hal", "zidu_Long", persian + "\u0634", "").status, 400);
    EXPECT_EQ(create("ivy", "", "", "").status, 400);
}

TEST_P(GroupsTest, AnyoneSeesAClansMembersWithTheirStatesAndWhoIsOnline) {
    Make("bob", 1);
    Make("cy", 3);
    // Bob counts as online through this socket, so it has to stay open until the last reading of
    // the list.
    const PushSocket online(server->url().port(), tokens["bob"]);
    // Seen by an outsider; a socket's presence may reach the list a moment after it opens.
    std::map<std::string, std::pair<int, bool>> members;
    // Asks again until bob shows as online or the time is up. The lookup adds an empty entry for
    // bob when he is missing, and clearing the map before each filling drops it again. On a
    // timeout the last list read goes to the comparison below, which then shows what differs.
    for (const QDeadlineTimer limit(kPatience);
         !limit.hasExpired() && !members[ids["bob"]].second;) {
        const HttpAnswer answer =
            calls->Call("GET", "/v1/group/" + group + "/user", nullptr, tokens["dee"]);
        ASSERT_EQ(answer.status, 200);
        members.clear();
        for (const json& member : answer.body["group_users"]) {
            members[member["user"]["id"]] = {member["state"].get<int>(),
                                             member["user"]["online"].get<bool>()};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // The whole map is compared, so a player too many fails as well: dee, who asks, must not
    // appear, while cy's mere request does.
    EXPECT_EQ(members,
              (std::map<std::string, std::pair<int, bool>>{
                  {ids["ana"], {0, false}}, {ids["bob"], {1, true}}, {ids["cy"], {3, false}}}));
}

TEST_P(GroupsTest, AFullClanAcceptsNoRequest) {
    // Leaving out "open" makes a closed clan, so both joins below file requests, and more can wait
    // than there are places.
    const std::string pair =
        calls->Call("POST", "/v1/group", {{"name", "zidu_Pair"}, {"max_count", 2}}, tokens["bob"])
            .body["id"];
    for (const char* name : {"cy", "dee"}) {
        ASSERT_EQ(
            calls->Call("POST", "/v1/group/" + pair + "/join", json::object(), tokens[name]).status,
            200);
    }
    const auto add = [&](const std::string& name) {
        return calls->Call("POST", "/v1/group/" + pair + "/add?user_ids=" + ids[name],
                           json::object(), tokens["bob"]);
    };
    // Bob and cy make two, the clan's maximum. Accepting dee then fails and leaves her request in
    // place, with state 3.
    EXPECT_EQ(add("cy").status, 200);
    EXPECT_EQ(add("dee").status, 412) << "the requests waited; the clan filled";
    group = pair;
    EXPECT_EQ(StateOf("dee"), 3);
}

TEST_P(GroupsTest, SearchTakesOnlyAFinalPercentAsAWildcard) {
    for (const char* name : {"zidu_Li_ons", "zidu_Li%ght", "zidu_Lixx", "other_Lions"}) {
        // A player for each clan, as nobody may found two.
        const std::string user = std::string("device-founder-") + name;
        ASSERT_EQ(calls->Call("POST", "/v1/group", {{"name", name}, {"max_count", 5}}, SignIn(user))
                      .status,
                  200);
    }
    const auto names = [&](const std::string& filter) {
        std::vector<std::string> found;
        const std::string encoded =
            QUrl::toPercentEncoding(QString::fromStdString(filter)).toStdString();
        // The filter is percent-encoded, or its own "%" would be taken for the start of an escape
        // in the address.
        const HttpAnswer answer =
            calls->Call("GET", "/v1/group?name=" + encoded, nullptr, tokens["ana"]);
        for (const json& group : answer.body["groups"]) {
            found.push_back(group["name"]);
        }
        return found;
    };
    using testing::ElementsAre;
    // The underscore stands for itself. Were it a wildcard for one character, as in SQL's LIKE,
    // this filter would find zidu_Lions, zidu_Lixx and zidu_Li%ght too.
    EXPECT_THAT(names("zidu_Li_%"), ElementsAre("zidu_Li_ons"));
    // Only the last "%" is the wildcard; the one before it must be in the name.
    EXPECT_THAT(names("zidu_Li%%"), ElementsAre("zidu_Li%ght"));
    // The clans come sorted by name, with "%" before "_" and both before letters. Ana's zidu_Lions
    // from the set-up is among them.
    EXPECT_THAT(names("zidu_%"),
                ElementsAre("zidu_Li%ght", "zidu_Li_ons", "zidu_Lions", "zidu_Lixx"));
    EXPECT_THAT(names("zidu_Lions"), ElementsAre("zidu_Lions"));
    // Without a final "%" the filter must be the whole name, so a mere beginning finds nothing.
    EXPECT_THAT(names("zidu_L"), ElementsAre());
}

TEST_P(GroupsTest, ChatReachesTheMembersAndOnlyThem) {
    Make("bob", 2);
    Make("cy", 3);
    const int port = server->url().port();
    // Opened after bob and cy got their states, so the posts about those changes are found in the
    // history only, and the first channel message pushed is bob's.
    PushSocket ana(port, tokens["ana"]), bob(port, tokens["bob"]), cy(port, tokens["cy"]);
    const json join = {{"cid", "1"}, {"channel_join", {{"target", group}, {"type", 3}}}};
    // The answer to the join names the channel; sending, removing and reading the history all use
    // that id.
    const std::string channel = ana.Ask(join)["channel_join"]["id"];
    bob.Ask(join);
    bob.Ask(join);  // once is enough to hear each message once
    EXPECT_EQ(cy.Ask(join)["error"]["code"], 7) << "a request has no voice";

    const auto send = [&](PushSocket& socket, const std::string& content) {
        return socket.Ask(
            {{"cid", "2"},
             {"channel_message_send", {{"channel_id", channel}, {"content", content}}}});
    };
    EXPECT_TRUE(send(bob, R"({"text":"salam"})").contains("channel_message_send"));
    // The sender hears his own message too, like every other listener.
    for (PushSocket* listener : {&ana, &bob}) {
        const json message = listener->NextPush("channel_message");
        EXPECT_EQ(message["content"], R"({"text":"salam"})");
        EXPECT_EQ(message["sender_id"], ids["bob"]);
        EXPECT_EQ(message["code"], 0);
        EXPECT_THAT(message["create_time"].get<std::string>(), testing::EndsWith("Z"));
    }
    // Forged notices and content that is not one object are refused; a "type" deeper in is the
    // player's own.
    for (const char* forged : {R"({"type":6})", R"({"a":1,"type":"6"})", R"("text")", "not json",
                               R"(["x"])", R"({"a":1} {})", ""}) {
        EXPECT_EQ(send(bob, forged)["error"]["code"], 3) << forged;
    }
    EXPECT_TRUE(send(bob, R"({"text":"x","card":{"type":6}})").contains("channel_message_send"));
    // That this is ana's next message shows that none of the refused contents reached her.
    EXPECT_EQ(ana.NextPush("channel_message")["content"], R"({"text":"x","card":{"type":6}})");
    bob.NextPush("channel_message");

    // A removed member is told live, hears the channel no more, and the clan sees the event.
    ASSERT_EQ(Act("ana", "kick", "bob").status, 200);
    EXPECT_EQ(ana.NextPush("channel_message")["code"], 6);
    const json notice = bob.NextPush("notifications")["notifications"][0];
    EXPECT_EQ(notice["code"], 1001);
    // The notice's content is JSON written inside a string, so it is parsed once more.
    EXPECT_EQ(json::parse(notice["content"].get<std::string>())["group_id"], group);
    EXPECT_EQ(send(bob, R"({"text":"still here?"})")["error"]["code"], 7);

    const json history =
        calls->Call("GET", "/v1/channel/" + channel + "?limit=25", nullptr, tokens["ana"]).body;
    std::vector<int> codes;
    // A request is posted under code 0, like a player's words, and being accepted under code 4.
    // The refused contents have left nothing here.
    for (const json& message : history["messages"]) {
        codes.push_back(message["code"]);
    }
    // Newest first: the kick, bob's two messages, cy's request, bob's being added and his
    // request.
    EXPECT_THAT(codes, testing::ElementsAre(6, 0, 0, 0, 4, 0));
    EXPECT_EQ(calls->Call("GET", "/v1/channel/" + channel, nullptr, tokens["bob"]).status, 403);
}

TEST_P(GroupsTest, EveryChangeOfMembershipIsPostedAndTheDepartedHearNoMore) {
    const int port = server->url().port();
    // Ana joins the channel before anyone else comes near the clan, so each change is pushed to
    // her as it happens.
    PushSocket ana(port, tokens["ana"]), bob(port, tokens["bob"]), cy(port, tokens["cy"]);
    const json join = {{"cid", "1"}, {"channel_join", {{"target", group}, {"type", 3}}}};
    const std::string channel = ana.Ask(join)["channel_join"]["id"];
    // The sender of a membership post is the player it is about, not the one who acted: bob's
    // promotion by ana carries bob's id.
    const auto next = [&](PushSocket& socket) {
        const json message = socket.NextPush("channel_message");
        return std::pair{message["code"].get<int>(), message["sender_id"].get<std::string>()};
    };
    Make("bob", 2);
    EXPECT_EQ(next(ana), std::pair(0, ids["bob"])) << "his request";
    EXPECT_EQ(next(ana), std::pair(4, ids["bob"]));
    // Bob can join the channel only now that he is a member; his request and his acceptance were
    // pushed before that, to ana alone.
    bob.Ask(join);
    ASSERT_EQ(Act("ana", "promote", "bob").status, 200);
    ASSERT_EQ(Act("ana", "demote", "bob").status, 200);
    Make("cy", 3);
    // Promotion is posted as 7 and demotion as 9, and both listeners must hear them in the order
    // in which they happened.
    for (PushSocket* socket : {&ana, &bob}) {
        EXPECT_EQ(next(*socket), std::pair(7, ids["bob"]));
        EXPECT_EQ(next(*socket), std::pair(9, ids["bob"]));
        EXPECT_EQ(next(*socket), std::pair(0, ids["cy"])) << "cy's request";
    }

    // A denied request is told nothing: the first notice that cy hears is a later removal's.
    ASSERT_EQ(Act("ana", "kick", "cy").status, 200);
    const std::string open = Create("dee", "zidu_Open", true).body["id"];
    // Does what Act does, but in dee's clan, so that `group` can go on naming ana's. A null target
    // leaves the query out.
    const auto in = [&](const std::string& who, const std::string& action, const char* target) {
        return calls->Call("POST",
                           "/v1/group/" + open + "/" + action +
                               (target ? std::string("?user_ids=") + ids[target] : ""),
                           json::object(), tokens[who]);
    };
    ASSERT_EQ(in("cy", "join", nullptr).status, 200);
    ASSERT_EQ(in("dee", "kick", "cy").status, 200);
    const json notice = cy.NextPush("notifications")["notifications"][0];
    EXPECT_EQ(json::parse(notice["content"].get<std::string>())["group_id"], open);
    std::vector<std::pair<int, std::string>> events;
    // The channel's id is the 3 given as type in the join, a dot and the clan's id. Dee reads the
    // history as a member, without a socket.
    const json posted =
        calls->Call("GET", "/v1/channel/3." + open, nullptr, tokens["dee"]).body["messages"];
    for (const json& message : posted) {
        events.emplace_back(message["code"], message["content"]);
    }
    // Newest first: 6 for the removal, 3 for the joining. No 4 appears, as nobody had to accept
    // cy.
    EXPECT_THAT(events, testing::ElementsAre(std::pair(6, "{}"), std::pair(3, "{}")))
        << "joining an open clan, and being removed from it";

    // Leaving is posted, and the channel is heard no more, nor written to.
    ASSERT_EQ(Act("bob", "leave").status, 200);
    EXPECT_EQ(next(ana), std::pair(5, ids["bob"]));
    // The same message is sent by both: bob, who has left, is refused, while ana's goes through.
    const json said = {
        {"cid", "2"},
        {"channel_message_send", {{"channel_id", channel}, {"content", R"({"text":"hi"})"}}}};
    EXPECT_EQ(bob.Ask(said)["error"]["code"], 7);
    ASSERT_TRUE(ana.Ask(said).contains("channel_message_send"));
    EXPECT_EQ(next(ana).first, 0);
    // Back in the clan, his socket hears the channel only once it joins again: what it hears
    // next is his removal's notice.
    Make("bob", 2);
    ASSERT_TRUE(ana.Ask(said).contains("channel_message_send"));
    ASSERT_EQ(Act("ana", "kick", "bob").status, 200);
    // Takes either kind of push, so that the order between a channel message and a notice can be
    // seen.
    const auto pushed = [](const json& message) {
        return message.contains("channel_message") || message.contains("notifications");
    };
    // The push still waiting for bob is that of his own leaving, code 5. The notice must follow
    // directly: had his socket heard either of ana's messages, one would come in between.
    EXPECT_EQ(bob.Next(pushed)["channel_message"]["code"], 5);
    EXPECT_TRUE(bob.Next(pushed).contains("notifications"));
}

// A clan's last member who leaves while their message is on its way takes the clan with them: the
// message is then refused as one to a clan that is gone, never failed.
TEST_P(GroupsTest, AMessageSentAsTheLastMemberLeavesIsPostedOrRefused) {
    constexpr int kRounds = 30;
    const int port = server->url().port();
    std::map<int, int> answered;  // by error code, 0 for a message posted
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // A socket a round, within its allowance of messages a second.
        PushSocket dee(port, tokens["dee"]);
        // Dee can found a clan in each round only because her leaving ended the one before.
        const std::string clan =
            Create("dee", "zidu_Last_" + std::to_string(round), /*open=*/true).body["id"];
        const std::string channel =
            dee.Ask({{"cid", "1"},
                     {"channel_join", {{"target", clan}, {"type", 3}}}})["channel_join"]["id"];
        HttpAnswer left;
        // Both sides wait here until the other is ready, so the leave and the message set off as
        // close together as possible and either may win.
        std::latch start(2);
        std::jthread leaving([&] {
            // The thread makes its calls through an object of its own. Its answer goes into
            // `left`, which is read only after the join below.
            const BackendCalls own(port);
            start.arrive_and_wait();
            left = own.Call("POST", "/v1/group/" + clan + "/leave", json::object(), tokens["dee"]);
        });
        start.arrive_and_wait();
        const json sent = dee.Ask({{"cid", "2"},
                                   {"channel_message_send",
                                    {{"channel_id", channel}, {"content", R"({"text":"bye"})"}}}});
        leaving.join();
        EXPECT_EQ(left.status, 200) << left.body;
        // An error without a code counts as -1, which the check below does not accept.
        ++answered[sent.contains("error") ? sent["error"].value("code", -1) : 0];
    }
    // Posted before the leave, or refused after it: no member, or no clan.
    for (const auto& [code, count] : answered) {
        // 7 is for a sender who is no longer a member, 5 for a clan that is gone. Which answers
        // come up depends on timing, so none of them is required.
        EXPECT_THAT(code, testing::AnyOf(0, 5, 7)) << count << " answered with code " << code;
    }
}

TEST_P(GroupsTest, OnlyItsAuthorRemovesAMessageButLeadersAlsoRemoveRequests) {
    Make("bob", 1);
    Make("cy", 2);
    Make("dee", 3);
    PushSocket ana(server->url().port(), tokens["ana"]), bob(server->url().port(), tokens["bob"]),
        cy(server->url().port(), tokens["cy"]);
    const json join = {{"cid", "1"}, {"channel_join", {{"target", group}, {"type", 3}}}};
    const std::string channel = ana.Ask(join)["channel_join"]["id"];
    bob.Ask(join);
    cy.Ask(join);
    std::string said, request;
    // Read before cy speaks, so the history holds the requests and acceptances but not his
    // message; the count at the end relies on this.
    const json history =
        calls->Call("GET", "/v1/channel/" + channel, nullptr, tokens["ana"]).body["messages"];
    for (const json& message : history) {
        // The content alone does not pick out dee's post, as bob and cy asked to join as well, so
        // the sender is compared too.
        if (message["content"] == R"({"type":10})" && message["sender_id"] == ids["dee"]) {
            request = message["message_id"];
        }
    }
    said = cy.Ask({{"cid", "2"},
                   {"channel_message_send",
                    {{"channel_id", channel},
                     {"content", R"({"text":"hi"})"}}}})["channel_message_send"]["message_id"];
    ASSERT_FALSE(request.empty());
    const auto removeBy = [&](PushSocket& socket, const std::string& id) {
        return socket.Ask(
            {{"cid", "3"},
             {"channel_message_remove", {{"channel_id", channel}, {"message_id", id}}}});
    };
    EXPECT_EQ(removeBy(ana, said)["error"]["code"], 7) << "a leader removes no one's words";
    EXPECT_EQ(removeBy(cy, request)["error"]["code"], 7) << "a member removes no request";
    // Bob is an admin, which is enough to remove a request; no superadmin is needed.
    EXPECT_TRUE(removeBy(bob, request).contains("channel_message_remove"));
    EXPECT_TRUE(removeBy(cy, said).contains("channel_message_remove"));
    std::vector<std::string> left;
    const json after =
        calls->Call("GET", "/v1/channel/" + channel, nullptr, tokens["ana"]).body["messages"];
    for (const json& message : after) {
        left.push_back(message["message_id"]);
    }
    EXPECT_THAT(left, testing::Not(testing::Contains(said)));
    EXPECT_THAT(left, testing::Not(testing::Contains(request)));
    // Cy's message came after the first reading and is gone again, so only dee's request is
    // missing from that count. A removal therefore leaves no entry of its own.
    EXPECT_EQ(left.size(), history.size() - 1);
}

TEST_P(GroupsTest, OnlyTheClansLeadersSetItsMetadataWhichComesBackUnchanged) {
    Make("bob", 2);
    // The escaped quote inside shows whether the text survives being carried as a string within
    // JSON: it is compared character for character below.
    const std::string metadata = R"({"RequiredLevel":3,"Trophy":"x\"y"})";
    const auto set = [&](const std::string& who) {
        return calls->Rpc("update_group_metadata", {{"group_id", group}, {"metadata", metadata}},
                          tokens[who]);
    };
    // A plain member and an outsider are refused alike.
    EXPECT_EQ(set("bob").status, 403);
    EXPECT_EQ(set("dee").status, 403);
    ASSERT_EQ(set("ana").status, 200);
    const json mine =
        calls->Call("GET", "/v1/user/" + ids["ana"] + "/group", nullptr, tokens["ana"]).body;
    EXPECT_EQ(mine["user_groups"][0]["group"]["metadata"], metadata);
    EXPECT_EQ(mine["user_groups"][0]["state"], 0);
    // Ana and bob, the clan's two members.
    EXPECT_EQ(mine["user_groups"][0]["group"]["edge_count"], 2);
}

// The tests above are parameterised and run only through an instantiation, which this line gives
// to the whole suite.
ZIDU_ON_BOTH_ENGINES(GroupsTest);

}  // namespace
}  // namespace zidu
